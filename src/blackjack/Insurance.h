#pragma once

#include "blackjack/Chips.h"
#include "common/Credits.h"

namespace quellory::blackjack {

/// The free side bet against a dealer's blackjack. The hand goes on while the offer is open, and
/// neither the offer nor the cover outlasts it.
class Insurance {
public:
    Insurance(Clip& table, Chips& chips) : table_(table), chips_(chips) {}

    void offer(Credits bet);
    /// Ends the offer and the cover, and returns what is to be paid.
    Credits settle(const Hand& dealer);

private:
    void insure(Credits bet);
    void removeInsurance();

    Clip& table_;
    Chips& chips_;
    Ref<Clip> insurancePage_;
    Credits insuredAmount_;
};

} // namespace quellory::blackjack
