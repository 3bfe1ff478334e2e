/*
 * Defines one machine as plain data: a strip shared by the three reels, the re-spin rule, the pay
 * table and the texts of the chart. The wild's factor is not computed here but written into the
 * amounts, so a change to a base prize means changing its wild rows as well.
 */
#include "engine/reference/ReferenceMachines.h"

namespace quellory {
namespace {

// The strip and the pay table both use these numbers, and symbolPicture is given them to find the
// artwork, so renumbering a symbol changes its picture.
enum : SymbolId { wild = 0, bar1 = 1, seven = 2, bar3 = 3, bar2 = 4, cherry = 5 };
constexpr SymbolSet bars = anyOf(bar1, bar2, bar3);

} // namespace

/// Midnight Gems: the plain cabinet, with a wild that triples.
MachineDefinition game1() {
    // Three sevens pay 40, one wild with two sevens 3 * 40 = 120, and two wilds with a seven 9 *
    // 40 = 360. Two cherries pay 2, hence 6 with a wild. Rows overlap: three bar3 fit both the row
    // that pays 10 and the mixed bars that pay 1, and the narrower row stands first.
    return {
        .name = "game1",
        .stripMap = allReels({wild, bar1, seven, bar3, bar2, cherry, bar1, seven, bar3, bar2, bar1}),
        .thirdSpinRule = {pairOf(anything), beside(wild, seven)},
        .payTable =
            {
                {threeOf(seven), pays(40), Light::red},
                {threeOf(bar3), pays(10), Light::yellow},
                {threeOf(bar2), pays(8), Light::yellow},
                {threeOf(bar1), pays(6), Light::yellow},
                {threeOf(cherry), pays(3), Light::white},
                {threeOf(wild), pays(350), Light::violet},
                {line(wild, wild, seven), pays(360), Light::green},
                {line(wild, wild, bar3), pays(90), Light::cyan},
                {line(wild, wild, bar2), pays(72), Light::cyan},
                {line(wild, wild, bar1), pays(54), Light::cyan},
                {line(wild, wild, cherry), pays(27), Light::white},
                {line(wild, seven, seven), pays(120), Light::green},
                {line(wild, bar3, bar3), pays(30), Light::cyan},
                {line(wild, bar2, bar2), pays(24), Light::cyan},
                {line(wild, bar1, bar1), pays(18), Light::cyan},
                {line(wild, cherry, cherry), pays(6), Light::white},
                {line(wild, cherry, anything), pays(3), Light::white, Pulse::matchingReels},
                {line(wild, bars, bars), pays(3), Light::cyan},
                {threeOf(bars), pays(1), Light::white},
                {twoOf(cherry), pays(2), Light::white, Pulse::matchingReels},
                {oneOf(cherry), pays(1), Light::white, Pulse::matchingReels},
            },
        .chartNotes = {"WILD stands in for any symbol\nCherries pay on any reel",
                       "One WILD pays up to 3×, two WILDs 9×\nA promising pair re-spins reel 3"},
        .bigStopSymbols = wild,
        .reelLightSweep = ReelLightSweep{},
        .titleLightPulse = true,
        .tournamentSlide = true,
    };
}

} // namespace quellory
