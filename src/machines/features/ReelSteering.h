#pragma once

#include "engine/Feature.h"
#include "platform/Random.h"

#include <vector>

namespace quellory {

struct Steering {
    double chance;
    /// Each reel draws for itself, instead of reel 1 deciding for both.
    bool eachReelAlone = false;
    /// The chance that a steered reel goes to the blank before the listed stop.
    double gapChance = 0;
    /// The stop indexes to choose from, all equally likely.
    std::vector<double> setSymbolArray;
};

/// Now and then drops where reel 1 or 2 has landed and puts it on a stop from a list, before the
/// player has seen it.
class ReelSteering final : public Feature {
public:
    ReelSteering(slotMachine& machine, Steering steering);

    void reelLanded(Reel& reel) override;

private:
    Random& random_;
    Steering steering_;
    /// The reels keep their own landings.
    bool winSomething_ = true;
};

} // namespace quellory
