/*
 * Builds a machine without features, where the pay table carries the game: plain lines, lines with
 * one or two wilds, and lines through the multiplier on reel 2. The products are written out as
 * rows of their own, so a base pay can't change without its derived rows.
 */
#include "machines/Definitions.h"

namespace quellory {
namespace {

// Each value is the first cell of its symbol on the strip. Cell 10 holds bar1 on reels 1 and 3 and
// neonFive on reel 2, so the id 10 clashes with no other symbol.
enum : SymbolId { wild = 0, bar1 = 1, burger = 2, bar3 = 3, bar2 = 4, cherry = 5, neonFive = 10, milkshake = 11 };
// Neither wild nor neonFive belongs to a group, so group lines that use them need their own rows:
// mixed bars pay 1, with a wild 2 and with neonFive 5.
constexpr SymbolSet bars = anyOf(bar1, bar2, bar3);
// These two also drive the re-spin: a pair of them qualifies, and so does one beside a wild or
// neonFive, while bars and cherries do not.
constexpr SymbolSet platters = anyOf(burger, milkshake);

} // namespace

/// Neon Fives: a wild that doubles, and a multiplier symbol on the middle reel.
MachineDefinition game14() {
    // Three burgers pay 25; one wild makes 50, two make 100, neonFive makes 125 and neonFive with
    // a wild 250. The platters rows serve unlike ones: burger, neonFive, milkshake pays 50. Two
    // cherries pay 1, hence 2 for a cherry with a wild and 5 for one with neonFive. Three wilds at
    // 40 and wild, neonFive, wild at 300 stand apart from this pattern.
    return {
        .name = "game14",
        .stripMap = allReels({wild, bar1, burger, bar3, bar2, cherry, bar1, burger, bar3, bar2, bar1, milkshake})
                        .butOnReel(2, 10, neonFive),
        .thirdSpinRule = {pairOf(platters), beside(anyOf(wild, neonFive), platters)},
        .thirdSpinLanding = {.anchor = 385},
        .thirdReelTint = threeDrawTint(),
        .payTable =
            {
                {threeOf(burger), pays(25), Light::red},
                {threeOf(milkshake), pays(15), Light::red},
                {threeOf(bar3), pays(8), Light::yellow},
                {threeOf(bar2), pays(6), Light::yellow},
                {threeOf(bar1), pays(4), Light::yellow},
                {threeOf(cherry), pays(2), Light::white},
                {threeOf(wild), pays(40), Light::violet},
                {line(wild, wild, burger), pays(100), Light::green},
                {line(wild, wild, milkshake), pays(60), Light::green},
                {line(wild, wild, bar3), pays(32), Light::cyan},
                {line(wild, wild, bar2), pays(24), Light::cyan},
                {line(wild, wild, bar1), pays(16), Light::cyan},
                {line(wild, wild, cherry), pays(8), Light::white},
                {line(wild, neonFive, wild), pays(300), Light::violet},
                {line(wild, burger, burger), pays(50), Light::green},
                {line(wild, milkshake, milkshake), pays(30), Light::green},
                {line(wild, bar3, bar3), pays(16), Light::cyan},
                {line(wild, bar2, bar2), pays(12), Light::cyan},
                {line(wild, bar1, bar1), pays(8), Light::cyan},
                {line(wild, cherry, cherry), pays(4), Light::white},
                {line(wild, cherry, anything), pays(2), Light::white, Pulse::matchingReels},
                {line(wild, bars, bars), pays(2), Light::cyan},
                {line(wild, platters, platters), pays(20), Light::cyan},
                {line(wild, neonFive, burger), pays(250), Light::green},
                {line(wild, neonFive, milkshake), pays(150), Light::green},
                {line(wild, neonFive, bar3), pays(80), Light::cyan},
                {line(wild, neonFive, bar2), pays(60), Light::cyan},
                {line(wild, neonFive, bar1), pays(40), Light::cyan},
                {line(burger, neonFive, burger), pays(125), Light::green},
                {line(milkshake, neonFive, milkshake), pays(75), Light::green},
                {line(bar3, neonFive, bar3), pays(40), Light::cyan},
                {line(bar2, neonFive, bar2), pays(30), Light::cyan},
                {line(bar1, neonFive, bar1), pays(20), Light::cyan},
                {line(cherry, neonFive, cherry), pays(10), Light::white},
                {line(cherry, neonFive, anything), pays(5), Light::white, Pulse::matchingReels},
                {line(bars, neonFive, bars), pays(5), Light::cyan},
                {line(platters, neonFive, platters), pays(50), Light::cyan},
                {threeOf(bars), pays(1), Light::white},
                {threeOf(platters), pays(10), Light::white},
                {twoOf(cherry), pays(1), Light::white, Pulse::matchingReels},
                {oneOf(cherry), pays(0.5), Light::white, Pulse::matchingReels},
            },
        .chartNotes = {"WILD stands in for any paying symbol\nOne WILD pays 2×, two WILDs 4×",
                       "×5 on reel 2 completes reels 1 and 3\nWithout a WILD it pays their line 5 times"},
        .bigStopSymbols = anyOf(wild, neonFive),
        .pulsePositions = SHIFTED_PULSES,
        .coinFlyLocksButtons = false,
    };
}

} // namespace quellory
