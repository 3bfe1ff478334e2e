#pragma once

#include "common/CountUpSteps.h"

namespace quellory {

// A machine's count-up takes its step from the whole amount, not from what is left of it.

inline constexpr CountUpBand FINE_STEPS[] = {
    {100, 1},
    {500, 5},
    {1'000, 10},
    {2'500, 25},
    {5'000, 50},
    {10'000, 100},
    {20'000, 200},
    {100'000, 500},
    {1'000'000, 5'000},
    {10'000'000, 50'000},
    {100'000'000, 1'000'000},
    {Credits::most(), 10'000'000},
};

inline constexpr CountUpBand COARSE_STEPS[] = {
    {100, 5},
    {500, 10},
    {1'000, 25},
    {2'500, 50},
    {5'000, 100},
    {10'000, 250},
    {100'000, 500},
    {1'000'000, 5'000},
    {10'000'000, 50'000},
    {100'000'000, 1'000'000},
    {Credits::most(), 10'000'000},
};

} // namespace quellory
