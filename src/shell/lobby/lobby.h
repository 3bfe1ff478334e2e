#pragma once

#include "common/Profile.h"
#include "platform/services/Services.h"
#include "shell/lobby/IconPages.h"

namespace quellory {

class TextField;

/// The home screen: the player's credits, level and tickets above the pages of machines. It gives
/// a new profile its first credits. Where the buttons of its dock lead is up to the screen flow.
class lobby final : public Clip {
public:
    lobby(Stage& stage, Profile& profile, const Services& services, const IconPages::Opener& openMachine);

    void showBalance();
    void showTickets();
    void showHighRollerLook();
    const TextField& totalCredits() const { return totalCredits_; }

private:
    Profile& profile_;
    TextField& totalCredits_;
    TextField& totalTicket_;
    IconPages pages_;
};

} // namespace quellory
