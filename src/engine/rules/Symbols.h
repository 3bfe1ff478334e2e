#pragma once

#include "engine/rules/Stop.h"

#include <cstdint>
#include <vector>

namespace quellory {

/// A machine's number for one of its symbols.
using SymbolId = int;

/// What a blank stop shows.
inline constexpr SymbolId BLANK = 31;

/// What the three reels show on the pay line.
using Line = std::array<SymbolId, REEL_COUNT>;

/// Some symbols, any of which will do. A single symbol is a set of one.
class SymbolSet {
public:
    constexpr SymbolSet() = default;
    constexpr SymbolSet(SymbolId symbol) : bits_(1U << symbol) {} // NOLINT(google-explicit-constructor)

    /// Every symbol, and a blank too.
    static constexpr SymbolSet everything() { return withBits(~0U); }

    constexpr bool contains(SymbolId symbol) const { return (bits_ & SymbolSet(symbol).bits_) != 0; }
    constexpr SymbolSet with(SymbolSet other) const { return withBits(bits_ | other.bits_); }

    std::vector<SymbolId> members() const {
        std::vector<SymbolId> all;
        for (SymbolId symbol = 0; symbol < BLANK; ++symbol) {
            if (contains(symbol)) {
                all.push_back(symbol);
            }
        }
        return all;
    }

    bool operator==(const SymbolSet&) const = default;

private:
    static constexpr SymbolSet withBits(std::uint32_t bits) {
        SymbolSet set;
        set.bits_ = bits;
        return set;
    }

    std::uint32_t bits_ = 0;
};

inline constexpr SymbolSet anything = SymbolSet::everything();

template <class... Sets> constexpr SymbolSet anyOf(Sets... sets) {
    SymbolSet all;
    ((all = all.with(sets)), ...);
    return all;
}

/// For each reel, the symbol of each cell in order.
struct StripMap {
    using Strip = std::vector<SymbolId>;

    std::array<Strip, REEL_COUNT> strips;

    /// This map with one cell changed; reels are counted from 1.
    StripMap butOnReel(std::size_t reel, std::size_t cell, SymbolId symbol) const {
        StripMap changed = *this;
        changed.strips.at(reel - 1).at(cell) = symbol;
        return changed;
    }

    SymbolId symbolAt(std::size_t reelIndex, Stop stop) const {
        return stop.isBlank() ? BLANK : strips.at(reelIndex).at(stop.cell());
    }

    Line lineAt(const Stops& stops) const {
        return {symbolAt(0, stops[0]), symbolAt(1, stops[1]), symbolAt(2, stops[2])};
    }
};

inline StripMap allReels(const StripMap::Strip& strip) {
    return {{strip, strip, strip}};
}

} // namespace quellory
