#pragma once

#include "common/Credits.h"
#include "engine/rules/Symbols.h"

namespace quellory {

/// The condition of a pay rule: one reel for each of three sets, in any order.
struct Pattern {
    std::array<SymbolSet, REEL_COUNT> slots;

    bool matches(Line line) const;
    /// Whether the pattern asks for this symbol, rather than letting it pass as `anything`.
    bool names(SymbolId symbol) const;
};

constexpr Pattern line(SymbolSet first, SymbolSet second, SymbolSet third) {
    return {{first, second, third}};
}
constexpr Pattern threeOf(SymbolSet symbols) {
    return line(symbols, symbols, symbols);
}
constexpr Pattern twoOf(SymbolSet symbols) {
    return line(symbols, symbols, anything);
}
constexpr Pattern oneOf(SymbolSet symbols) {
    return line(symbols, anything, anything);
}

/// What a rule pays: a multiple of the bet, in steps of a half, or the progressive jackpot.
struct Pay {
    int halfBets = 0;
    bool isJackpot = false;
    /// On a machine that can repeat a win, the chance of that in percent.
    int repeatChance = 0;

    constexpr double factor() const { return halfBets / 2.0; }
    constexpr bool wins() const { return halfBets > 0 || isJackpot; }
    /// Every bet is even, so this is exact.
    constexpr Credits forBet(Credits bet) const { return Credits(bet.amount() / 2) * halfBets; }
    constexpr Pay again(int percent) const { return {halfBets, isJackpot, percent}; }
};

constexpr Pay pays(double factor) {
    return {static_cast<int>(factor * 2)};
}
inline constexpr Pay paysJackpot{.isJackpot = true};
/// For a rule that only keeps the rules below it from paying.
inline constexpr Pay paysNothing{};

/// The colour of the win light; the values are the `lightBulbNumber`s.
enum class Light { white = 1, red, violet, yellow, pink, orange, green, cyan };

/// Which reels come alive on a win.
enum class Pulse { allReels, matchingReels };

struct PayRule {
    Pattern pattern;
    Pay pay;
    Light light = Light::white;
    Pulse pulse = Pulse::allReels;
};

/// Read from the top: the first rule that matches decides.
using PayTable = std::vector<PayRule>;

} // namespace quellory
