#pragma once

#include "common/Credits.h"

#include <algorithm>
#include <span>

namespace quellory {

struct CountUpBand {
    Credits below;
    Credits step;
};

/// How many credits a count-up adds in a frame, by amount. The last band takes all larger amounts.
using CountUpSteps = std::span<const CountUpBand>;

inline Credits stepFor(Credits amount, CountUpSteps steps) {
    const auto band = std::ranges::upper_bound(steps, amount, {}, &CountUpBand::below);
    return band == steps.end() ? steps.back().step : band->step;
}

} // namespace quellory
