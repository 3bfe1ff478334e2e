#pragma once

#include <array>
#include <cstddef>
#include <vector>

namespace quellory {

inline constexpr std::size_t REEL_COUNT = 3;

/// Where a reel rests, counted in half cells from the first cell of its strip. An even count shows
/// that cell's symbol on the pay line; an odd one is a blank stop, the gap between two cells.
struct Stop {
    int halves = 0;

    /// From a stop index in cells, such as 3 or 7.5.
    static constexpr Stop at(double stopIndex) { return {static_cast<int>(stopIndex * 2)}; }

    constexpr double stopIndex() const { return halves / 2.0; }
    constexpr bool isBlank() const { return halves % 2 != 0; }
    /// The cell on the pay line; only for a stop that is not blank.
    constexpr std::size_t cell() const { return static_cast<std::size_t>(halves / 2); }
    /// The blank stop half a cell before this one.
    constexpr Stop gapBefore() const { return {halves - 1}; }

    /// The same place on a strip of `maxSegments` cells, counted within one turn.
    constexpr Stop wrapped(int maxSegments) const {
        const int turn = 2 * maxSegments;
        return {(halves % turn + turn) % turn};
    }

    bool operator==(const Stop&) const = default;
};

using Stops = std::array<Stop, REEL_COUNT>;

/// Every way in which three reels of `maxSegments` cells can rest, blanks included; reel 3 changes fastest.
inline std::vector<Stops> everyThreeStops(int maxSegments) {
    const int turn = 2 * maxSegments;
    std::vector<Stops> all;
    all.reserve(static_cast<std::size_t>(turn) * turn * turn);
    for (int i = 0; i < turn * turn * turn; ++i) {
        all.push_back({Stop{i / turn / turn}, Stop{i / turn % turn}, Stop{i % turn}});
    }
    return all;
}

} // namespace quellory
