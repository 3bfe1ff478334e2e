#pragma once

#include "engine/slotMachine.h"

namespace quellory {

using StopIndexes = std::array<double, REEL_COUNT>;

inline Stops stopsAt(const StopIndexes& indexes) {
    return {Stop::at(indexes[0]), Stop::at(indexes[1]), Stop::at(indexes[2])};
}

/// Has the last word on where the reels land, also after steering or a re-spin. Held reels stay held.
class RiggedReels final : public Feature {
public:
    static RiggedReels& attachTo(slotMachine& machine) {
        machine.attach(std::make_unique<RiggedReels>());
        return *machine.feature<RiggedReels>();
    }

    /// Nothing leaves the reels to chance.
    std::optional<Stops> stops;

    void reelLanded(Reel& reel) override {
        if (stops && !reel.held) {
            reel.placeOn(stops->at(reel.number - 1));
        }
    }
};

} // namespace quellory
