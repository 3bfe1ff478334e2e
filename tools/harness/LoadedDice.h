#pragma once

#include "platform/Random.h"

#include <deque>
#include <vector>

namespace quellory {

/// A seeded random source whose next draws can be dictated. When those are used up it is fair again.
class LoadedDice final : public Random {
public:
    using Random::Random;

    void load(const std::vector<double>& draws) { draws_.assign(draws.begin(), draws.end()); }

    double next() override {
        if (draws_.empty()) {
            return Random::next();
        }
        const double draw = draws_.front();
        draws_.pop_front();
        return draw;
    }

private:
    std::deque<double> draws_;
};

} // namespace quellory
