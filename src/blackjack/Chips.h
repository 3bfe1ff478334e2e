#pragma once

#include "blackjack/Rules.h"
#include "platform/display/Clip.h"

namespace quellory {
class TextField;
} // namespace quellory

namespace quellory::blackjack {

/// The three stacks of chips that slide over the felt: the bet, the dealer's payment and the
/// insurance. They only show where credits go; they move none.
class Chips {
public:
    explicit Chips(const Clip& table);

    /// Puts every stack back in its place off the stage.
    void reset();
    void placeBet(std::string label);
    void settleBet(Result forPlayer);
    void placeInsurance();
    void settleInsurance(bool pays);

private:
    Clip& tokenBunch_;
    TextField& tokenAmount_;
    Clip& tokenFromDealer_;
    Clip& insuranceTokenBunch_;
};

} // namespace quellory::blackjack
