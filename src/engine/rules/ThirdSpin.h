#pragma once

#include "engine/rules/Symbols.h"
#include "platform/Colour.h"

namespace quellory {

/// Something that reels 1 and 2 may show which is promising enough to re-spin reel 3.
struct PromisingPair {
    SymbolSet first;
    SymbolSet second;
    bool eitherOrder = true;
    bool onlyAlike = false;

    constexpr bool matches(SymbolId reel1, SymbolId reel2) const {
        const bool fits = (first.contains(reel1) && second.contains(reel2)) ||
                          (eitherOrder && first.contains(reel2) && second.contains(reel1));
        return fits && (!onlyAlike || reel1 == reel2);
    }
};

/// The same symbol twice, and it is one of these.
constexpr PromisingPair pairOf(SymbolSet symbols) {
    return {.first = symbols, .second = symbols, .onlyAlike = true};
}
constexpr PromisingPair beside(SymbolSet one, SymbolSet other) {
    return {.first = one, .second = other};
}
constexpr PromisingPair inOrder(SymbolSet reel1, SymbolSet reel2) {
    return {.first = reel1, .second = reel2, .eitherOrder = false};
}

/// Where the re-spun reel is put. Of a draw from 0 to 100, one above `matchAbove` puts it on the
/// target, one above `nearMissAbove` on the blank before the target, and the rest leave it be.
struct ThirdSpinLanding {
    enum class Target {
        /// The cell with the number of reel 2's symbol.
        homeStop,
        /// The cell on which reel 2 rests.
        sameStop
    };

    /// The y at which a strip rests on stop 0.
    double anchor = 388.65;
    double matchAbove = 80;
    double nearMissAbove = 40;
    Target target = Target::homeStop;
};

/// One try at colouring the re-spin's glow: taken if a fresh draw is above the threshold.
struct TintDraw {
    double above;
    Tint tint;
};

using ThirdReelTint = std::vector<TintDraw>;

inline ThirdReelTint threeDrawTint() {
    return {{0.8, Tint::full(0x929218)}, {0.6, Tint::full(0xFA1000)}, {0.4, Tint::full(0x33CCFF)}};
}

inline ThirdReelTint twoDrawTint(std::uint32_t red) {
    return {{0.7, Tint::full(red)}, {0.4, Tint::full(0x33CCFF)}};
}

} // namespace quellory
