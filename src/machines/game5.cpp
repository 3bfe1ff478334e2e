/*
 * Combines two features on one machine: a bonus wheel, and a progressive jackpot that is won as
 * one of the wheel's prizes. No pay table row pays the jackpot, so the ring passed to the wheel is
 * the only place in the definition that offers it. The wheel symbol on reel 3 is the way into that
 * ring.
 */
#include "machines/Definitions.h"

#include "machines/features/BonusWheel.h"
#include "machines/features/ProgressiveJackpot.h"

namespace quellory {
namespace {

// Ids are first places on the strip counted from 0; wheel = 8 is the place that butOnReel changes
// on reel 3.
enum : SymbolId { wild = 0, bar1 = 1, lion = 2, bar3 = 3, laurel = 4, bar2 = 5, wheel = 8 };
constexpr SymbolSet bars = anyOf(bar1, bar2, bar3);

// The entry prog stands among the plain numbers in place of a fixed prize. It is one of twelve,
// which is the count the chart text gives to the player, so both change together.
constexpr Ring RING{.wheelVal = {50, 150, 100, 10, 300, 80, 150, 25, 200, prog, 40, 200}};

} // namespace

/// Arena Laurels: a wild that doubles, and a bonus wheel with the progressive jackpot on it.
MachineDefinition game5() {
    // A wild doubles and two give four times the pay: lion goes 30, 60, 120 and mixed bars go 1,
    // 2. The paysNothing row for the wheel stands above the rows for one or two laurels, so a
    // laurel next to the wheel meets it first and gives way, while wild, laurel and wheel meet the
    // row at 4 before it. Keep that order, because the chart text promises it.
    return {
        .name = "game5",
        .stripMap =
            allReels({wild, bar1, lion, bar3, laurel, bar2, bar1, lion, bar3, bar2, bar1}).butOnReel(3, 8, wheel),
        .wholeStopChance = 0.6,
        .thirdSpinRule = {pairOf(anyOf(wild, lion))},
        .thirdSpinLanding = {.anchor = 385},
        .payTable =
            {
                {threeOf(lion), pays(30), Light::red},
                {threeOf(bar3), pays(10), Light::yellow},
                {threeOf(bar2), pays(8), Light::yellow},
                {threeOf(bar1), pays(6), Light::yellow},
                {threeOf(wild), pays(250), Light::violet},
                {threeOf(laurel), pays(3), Light::violet},
                {line(wild, wild, lion), pays(120), Light::green},
                {line(wild, wild, bar3), pays(40), Light::cyan},
                {line(wild, wild, bar2), pays(32), Light::cyan},
                {line(wild, wild, bar1), pays(24), Light::cyan},
                {line(wild, wild, laurel), pays(12), Light::violet},
                {line(wild, lion, lion), pays(60), Light::green},
                {line(wild, bar3, bar3), pays(20), Light::cyan},
                {line(wild, bar2, bar2), pays(16), Light::cyan},
                {line(wild, bar1, bar1), pays(12), Light::cyan},
                {line(wild, laurel, laurel), pays(6), Light::white},
                {line(wild, laurel, anything), pays(4), Light::white, Pulse::matchingReels},
                {line(wild, bars, bars), pays(2), Light::cyan},
                {oneOf(wheel), paysNothing},
                {threeOf(bars), pays(1), Light::white},
                {twoOf(laurel), pays(2), Light::white, Pulse::matchingReels},
                {oneOf(laurel), pays(1), Light::white, Pulse::matchingReels},
            },
        .bonusTrigger = BonusTrigger{wheel},
        .chartNotes = {"The wheel on reel 3 opens the bonus wheel\nOne of its 12 prizes is the JACKPOT",
                       "One WILD pays 2×, two WILDs 4×\nLaurels without a WILD give way to the wheel"},
        .bigStopSymbols = wild,
        .reelLightSweep = ReelLightSweep{},
        .tournamentSlide = true,
        .zeroBalanceIsEmpty = true,
        .features = {feature<ProgressiveJackpot>(),
                     feature<BonusWheel>(WheelSettings{.intro = "spinTextMachine5", .ring = RING})},
    };
}

} // namespace quellory
