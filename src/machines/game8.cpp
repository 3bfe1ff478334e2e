/*
 * Defines one machine whose three reels carry the same six symbols. Its pay table is built from
 * base pays for three of a kind and for mixed groups, which one wild multiplies by 7 and two wilds
 * by 49.
 */
#include "machines/Definitions.h"

namespace quellory {
namespace {

// The ids match the positions in the strip, counted from 0.
enum : SymbolId { wild = 0, potOfGold = 1, toadstool = 2, bar3 = 3, bar2 = 4, horseshoe = 5 };
constexpr SymbolSet golds = anyOf(potOfGold, horseshoe);
constexpr SymbolSet bars = anyOf(bar3, bar2);
// Every symbol but the wild, so that the last rows catch any mix without a blank: 1 without a
// wild, 7 with one. Narrower sets stand higher in the table, as potOfGold, potOfGold, horseshoe
// fits both golds at 5 and plain at 1.
constexpr SymbolSet plain = anyOf(golds, bars, toadstool);

} // namespace

/// Clover Field: six cells, a wild that pays sevenfold, and a win for any three symbols.
MachineDefinition game8() {
    // The products are written out, so a new base pay needs its wild rows changed as well:
    // potOfGold has 40, 7 × 40 = 280 and 49 × 40 = 1960. That makes two wilds with a potOfGold
    // worth far more than the fixed 250 for three wilds.
    return {
        .name = "game8",
        .stripMap = allReels({wild, potOfGold, toadstool, bar3, bar2, horseshoe}),
        .thirdSpinRule = {beside(anyOf(wild, potOfGold), anyOf(wild, potOfGold))},
        .thirdSpinLanding = {.anchor = 385},
        .thirdReelTint = threeDrawTint(),
        .payTable =
            {
                {threeOf(wild), pays(250), Light::violet},
                {threeOf(potOfGold), pays(40), Light::red},
                {threeOf(horseshoe), pays(25), Light::red},
                {threeOf(bar3), pays(20), Light::yellow},
                {threeOf(bar2), pays(15), Light::yellow},
                {threeOf(toadstool), pays(10), Light::white},
                {line(wild, wild, potOfGold), pays(1960), Light::cyan},
                {line(wild, wild, horseshoe), pays(1225), Light::white},
                {line(wild, wild, bar3), pays(980), Light::cyan},
                {line(wild, wild, bar2), pays(735), Light::cyan},
                {line(wild, wild, toadstool), pays(490), Light::green},
                {line(wild, potOfGold, potOfGold), pays(280), Light::cyan},
                {line(wild, horseshoe, horseshoe), pays(175), Light::white},
                {line(wild, bar3, bar3), pays(140), Light::cyan},
                {line(wild, bar2, bar2), pays(105), Light::cyan},
                {line(wild, toadstool, toadstool), pays(70), Light::green},
                {line(wild, golds, golds), pays(35), Light::cyan},
                {line(wild, bars, bars), pays(21), Light::cyan},
                {line(wild, plain, plain), pays(7), Light::cyan},
                {threeOf(golds), pays(5), Light::white},
                {threeOf(bars), pays(3), Light::white},
                {threeOf(plain), pays(1), Light::white},
            },
        .chartNotes = {"Any three symbols pay: only a blank loses\nA promising pair re-spins reel 3",
                       "WILD stands in for any symbol\nOne WILD pays 7×, two WILDs 49×"},
        .countUpSteps = COARSE_STEPS,
        .bigStopSymbols = wild,
        .pulsePositions = SHIFTED_PULSES,
        .reelLightSweep = ReelLightSweep{.period = 3s, .reversed = true},
        .coinFlyLocksButtons = false,
    };
}

} // namespace quellory
