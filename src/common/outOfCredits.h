#pragma once

#include "common/HourlyClock.h"
#include "common/Screen.h"
#include "common/Shell.h"

namespace quellory {

/// The pop-up that answers a bet the player cannot pay. It counts down to the hourly refill, pays
/// it once it is due, and offers a rewarded video. Each of its buttons closes it.
class outOfCredits final : public Clip {
public:
    /// `onRefill` counts the collected refill into the balance, in the screen's own way.
    outOfCredits(Stage& stage, Shell& shell, Screen& screen, std::function<void(Credits)> onRefill);

private:
    void showTimeLeft();

    HourlyClock clock_;
    TextField& bonusTimeLeft_;
    Clip& collectBtn_;
    Clip& okBtn_;
    Timer timerLeft_;
};

} // namespace quellory
