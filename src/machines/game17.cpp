/*
 * Describes a machine whose top prize is not a fixed factor: one pay table row hands three rubies
 * to the jackpot, and the attached ProgressiveJackpot feature belongs with that row. The other
 * rows are plain factors, each with its own light. The strip, the re-spin rule and the pay table
 * share one set of symbol ids.
 */
#include "machines/Definitions.h"

#include "machines/features/ProgressiveJackpot.h"

namespace quellory {
namespace {

// The ids follow the strip: each is the symbol's first place counted from 0, so goblet = 10 is the
// eleventh and last entry.
enum : SymbolId { ruby = 0, bar1 = 1, chest = 2, bar3 = 3, bar2 = 4, wild = 6, goblet = 10 };
constexpr SymbolSet bars = anyOf(bar1, bar2, bar3);

} // namespace

/// Ruby Wyrm: three rubies pay the progressive jackpot. Its wild multiplies nothing.
MachineDefinition game17() {
    // The wild only substitutes, so one or two wilds leave a pay unchanged: chest pays 20 with
    // none, one or two of them. Rubies are the exception, because a wild among them gives a fixed
    // 30 and keeps paysJackpot for three real rubies. Three bar3 fit both threeOf(bar3) at 7 and
    // threeOf(bars) at 1, and the exact row stands first.
    return {
        .name = "game17",
        .stripMap = allReels({ruby, bar1, chest, bar3, bar2, bar1, wild, bar3, bar2, bar1, goblet}),
        .thirdSpinRule = {pairOf(anyOf(ruby, chest, wild)), beside(wild, chest)},
        .thirdSpinLanding = {.anchor = 385},
        .thirdReelTint = threeDrawTint(),
        .payTable =
            {
                {threeOf(chest), pays(20), Light::red},
                {threeOf(goblet), pays(15), Light::red},
                {threeOf(wild), pays(150), Light::red},
                {threeOf(bar3), pays(7), Light::yellow},
                {threeOf(bar2), pays(5), Light::yellow},
                {threeOf(bar1), pays(3), Light::yellow},
                {threeOf(ruby), paysJackpot, Light::violet},
                {line(wild, wild, chest), pays(20), Light::green},
                {line(wild, wild, goblet), pays(15), Light::green},
                {line(wild, wild, bar3), pays(7), Light::cyan},
                {line(wild, wild, bar2), pays(5), Light::cyan},
                {line(wild, wild, bar1), pays(3), Light::cyan},
                {line(wild, wild, ruby), pays(30), Light::white},
                {line(wild, chest, chest), pays(20), Light::green},
                {line(wild, ruby, ruby), pays(30), Light::green},
                {line(wild, bar3, bar3), pays(7), Light::cyan},
                {line(wild, bar2, bar2), pays(5), Light::cyan},
                {line(wild, bar1, bar1), pays(3), Light::cyan},
                {line(wild, goblet, goblet), pays(15), Light::white},
                {line(wild, bars, bars), pays(1), Light::cyan},
                {threeOf(bars), pays(1), Light::white},
            },
        .chartNotes = {"Three rubies win the JACKPOT, at any bet\nA promising pair re-spins reel 3",
                       "WILD stands in for any symbol\nWith rubies it pays 30×, not the JACKPOT"},
        .countUpSteps = COARSE_STEPS,
        .bigStopSymbols = anyOf(ruby, wild),
        .highlight = blinkHighlight(200ms),
        .reelLightSweep = ReelLightSweep{.period = 1500ms, .reversed = true},
        .coinFlyLocksButtons = false,
        .features = {feature<ProgressiveJackpot>()},
    };
}

} // namespace quellory
