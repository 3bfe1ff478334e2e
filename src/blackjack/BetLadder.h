#pragma once

#include "common/Credits.h"

#include <string>

namespace quellory::blackjack {

/// The bet of one visit to the table. It starts at the lowest step, and the steps are the same for
/// every player.
class BetLadder {
public:
    /// Moves by `steps` up or down, and stops at either end.
    void setBet(int steps);

    Credits betAmount() const;
    /// As it fits on a chip: "500", "10K", "5M".
    std::string label() const;

private:
    int betVal_ = 1;
};

} // namespace quellory::blackjack
