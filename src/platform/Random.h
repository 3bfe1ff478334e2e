#pragma once

#include <cmath>
#include <cstdint>
#include <iterator>
#include <random>

namespace quellory {

/// The game's one source of chance. Every draw is made from `next`, without the standard
/// distributions, so that a seed gives the same run with any compiler.
class Random {
public:
    explicit Random(std::uint64_t seed) : engine_(seed) {}
    virtual ~Random() = default;

    /// Uniform in [0, 1). Tests override it to load the dice.
    virtual double next() {
        constexpr unsigned surplusBits = 11;
        return static_cast<double>(engine_() >> surplusBits) * 0x1p-53;
    }

    /// True for low draws, with the given probability.
    bool chance(double probability) { return next() < probability; }
    /// True for high draws: those above `threshold`.
    bool above(double threshold) { return next() > threshold; }
    /// True for the upper half of the draws.
    bool evenChance() { return above(0.5); }
    /// One of 0 to `count` - 1, all equally likely.
    int below(int count) { return static_cast<int>(next() * count); }
    /// One of 0 to `most`, by rounding: the two ends are half as likely as the rest.
    int roundedUpTo(int most) { return static_cast<int>(std::lround(next() * most)); }

    template <class List> const auto& oneOf(const List& list) {
        return *std::next(std::begin(list), below(static_cast<int>(std::size(list))));
    }

private:
    std::mt19937_64 engine_;
};

} // namespace quellory
