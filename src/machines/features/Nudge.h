#pragma once

#include "engine/Feature.h"

#include <vector>

namespace quellory {

/// A blank stop and the stop beside it onto which a reel slides from there, as stop indexes.
struct NudgeStop {
    double blank;
    double target;
};

using NudgeStops = std::vector<NudgeStop>;

/// Slides reels that rest on a listed blank onto the symbol beside it, one after another,
/// and holds the evaluation back until the last has arrived.
class Nudge final : public Feature {
public:
    Nudge(slotMachine& machine, NudgeStops nudgeStops) : machine_(machine), nudgeStops_(std::move(nudgeStops)) {}

    void beforeEvaluation(const Action& proceed) override;

private:
    slotMachine& machine_;
    NudgeStops nudgeStops_;
};

} // namespace quellory
