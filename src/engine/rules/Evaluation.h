#pragma once

#include "engine/rules/PayTable.h"

namespace quellory {

struct MachineDefinition;

/// What three stops come to, before any bet or boost.
struct Outcome {
    Line line{};
    Pay pay;
    Light light = Light::white;
    /// The reels that come alive; none without a win.
    std::array<bool, REEL_COUNT> shouldAnimate{};
    /// The wheel or the tile game opens.
    bool bonus = false;
};

Outcome evaluate(const MachineDefinition& machine, const Stops& stops);

/// Whether reels 1 and 2 are promising enough to re-spin reel 3.
bool startsThirdSpin(const MachineDefinition& machine, const Stops& stops);

/// The stop that the re-spin's landing aims at.
Stop thirdSpinTarget(const MachineDefinition& machine, Stop reel2);

} // namespace quellory
