/*
 * Describes a three-reel machine as plain data. The reels share one strip of ten cells, and the
 * pay table is read from the top, so a narrow rule has to stand above a wider one that would also
 * match. The multiplying is left to the attached feature.
 */
#include "engine/reference/ReferenceMachines.h"

#include "engine/reference/MultiplierReel.h"

namespace quellory {
namespace {

// These values are both the numbers on the strip and the bit positions in a SymbolSet, so they
// have to stay distinct and below BLANK, 31.
enum : SymbolId { blazingSeven = 0, bar1 = 1, seven = 2, bar3 = 3, bar2 = 4, chilli = 5 };
constexpr SymbolSet bars = anyOf(bar1, bar2, bar3);

} // namespace

/// Ember Sevens: no wild, but a fourth reel that multiplies every win.
MachineDefinition game4() {
    // Three bar2 pay 6 only because their rule precedes the one for mixed bars, which pays 1.
    return {
        .name = "game4",
        .stripMap = allReels({blazingSeven, bar1, seven, bar3, bar2, chilli, bar1, bar3, bar2, bar1}),
        .thirdSpinRule = {pairOf(anyOf(blazingSeven, seven))},
        .payTable =
            {
                {threeOf(seven), pays(50), Light::red},
                {threeOf(bar3), pays(9), Light::yellow},
                {threeOf(bar2), pays(6), Light::yellow},
                {threeOf(bar1), pays(3), Light::yellow},
                {threeOf(chilli), pays(2), Light::white},
                {threeOf(blazingSeven), pays(400), Light::violet},
                {threeOf(bars), pays(1), Light::white},
                {twoOf(chilli), pays(1), Light::white, Pulse::matchingReels},
                {oneOf(chilli), pays(0.5), Light::white, Pulse::matchingReels},
            },
        .chartNotes = {"Every win turns the fourth reel, which can\nmultiply it by 2, 5, 10 or 25"},
        .highlight = {.bigScale = 1.1},
        .pulsePositions = {{{77.75, 62, 62}, {186.55, 186.55, 186.55}, {293.85, 308, 308}}},
        .symbolScale = 0.74,
        .reelLightSweep = ReelLightSweep{.period = 1500ms, .reversed = true},
        .titleLightPulse = true,
        .tournamentSlide = true,
        .features = {feature<MultiplierReel>()},
    };
}

} // namespace quellory
