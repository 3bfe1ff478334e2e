/*
 * Builds a machine whose pay table writes out the combinations of a base line with the wild and
 * with the multiplier on reel 3. A line's worth thus comes from matching a row, not from combining
 * factors, and the strip, the re-spin rule, the stop sound and the pay rows have to agree on the
 * ids.
 */
#include "machines/Definitions.h"

#include "machines/MultiplierStopSound.h"

namespace quellory {
namespace {

// Each value is the first cell of its symbol on the strip, and later cells repeat that id: cell 6
// is bar1 again and reads 1.
enum : SymbolId {
    wild = 0,
    bar1 = 1,
    lollipop = 2,
    bar3 = 3,
    bar2 = 4,
    cherry = 5,
    // Belongs to both groups below, so it can complete mixed bars as well as mixed sweets.
    candyBar = 7,
    // Takes cell 10 on reel 3, where the other reels have bar1.
    gumball = 10,
    doughnut = 11
};
// candyBar with bar1 and bar3 pays 1 as mixed bars.
constexpr SymbolSet bars = anyOf(bar1, bar2, bar3, candyBar);
// candyBar with lollipop and doughnut pays 6. Through this group it also counts towards the
// re-spin, which the plain bars don't.
constexpr SymbolSet sweets = anyOf(lollipop, doughnut, candyBar);

} // namespace

/// Sugar Parade: a wild that triples, and a multiplier symbol on reel 3.
MachineDefinition game15() {
    // Three lollipops pay 20; one wild makes 60, two make 180, gumball makes 1000, and gumball
    // with a wild 20 × 3 × 50 = 3000. Mixed bars break the pattern: 1 becomes 1.5 with a wild, so
    // the chart says "up to 3×". Two cherries pay 1, so a cherry with a wild pays 3 and one with
    // gumball 50. Three wilds at 30 and two wilds with gumball at 350 are set apart from these
    // factors.
    return {
        .name = "game15",
        .stripMap = allReels({wild, bar1, lollipop, bar3, bar2, cherry, bar1, candyBar, bar3, bar2, bar1, doughnut})
                        .butOnReel(3, 10, gumball),
        .thirdSpinRule = {pairOf(sweets), beside(wild, sweets)},
        .thirdSpinLanding = {.anchor = 385},
        .thirdReelTint = threeDrawTint(),
        .payTable =
            {
                {threeOf(lollipop), pays(20), Light::red},
                {threeOf(doughnut), pays(15), Light::red},
                {threeOf(candyBar), pays(10), Light::red},
                {threeOf(bar3), pays(4), Light::yellow},
                {threeOf(bar2), pays(3), Light::yellow},
                {threeOf(bar1), pays(2), Light::yellow},
                {threeOf(cherry), pays(2), Light::white},
                {threeOf(wild), pays(30), Light::violet},
                {line(wild, wild, lollipop), pays(180), Light::green},
                {line(wild, wild, doughnut), pays(135), Light::green},
                {line(wild, wild, candyBar), pays(90), Light::green},
                {line(wild, wild, bar3), pays(36), Light::cyan},
                {line(wild, wild, bar2), pays(27), Light::cyan},
                {line(wild, wild, bar1), pays(18), Light::cyan},
                {line(wild, wild, cherry), pays(18), Light::white},
                {line(wild, wild, gumball), pays(350), Light::violet},
                {line(wild, lollipop, lollipop), pays(60), Light::green},
                {line(wild, doughnut, doughnut), pays(45), Light::green},
                {line(wild, candyBar, candyBar), pays(30), Light::green},
                {line(wild, bar3, bar3), pays(12), Light::cyan},
                {line(wild, bar2, bar2), pays(9), Light::cyan},
                {line(wild, bar1, bar1), pays(6), Light::cyan},
                {line(wild, cherry, cherry), pays(6), Light::white},
                {line(wild, cherry, anything), pays(3), Light::white, Pulse::matchingReels},
                {line(wild, bars, bars), pays(1.5), Light::cyan},
                {line(wild, sweets, sweets), pays(18), Light::cyan},
                {line(wild, lollipop, gumball), pays(3000), Light::green},
                {line(wild, doughnut, gumball), pays(2250), Light::green},
                {line(wild, candyBar, gumball), pays(1500), Light::green},
                {line(wild, bar3, gumball), pays(600), Light::cyan},
                {line(wild, bar2, gumball), pays(450), Light::cyan},
                {line(wild, bar1, gumball), pays(300), Light::cyan},
                {line(lollipop, lollipop, gumball), pays(1000), Light::green},
                {line(doughnut, doughnut, gumball), pays(750), Light::green},
                {line(candyBar, candyBar, gumball), pays(500), Light::green},
                {line(bar3, bar3, gumball), pays(200), Light::cyan},
                {line(bar2, bar2, gumball), pays(150), Light::cyan},
                {line(bar1, bar1, gumball), pays(100), Light::cyan},
                {line(cherry, cherry, gumball), pays(100), Light::white},
                {line(cherry, anything, gumball), pays(50), Light::white, Pulse::matchingReels},
                {line(bars, bars, gumball), pays(50), Light::cyan},
                {line(sweets, sweets, gumball), pays(300), Light::cyan},
                {threeOf(bars), pays(1), Light::white},
                {threeOf(sweets), pays(6), Light::white},
                {twoOf(cherry), pays(1), Light::white, Pulse::matchingReels},
                {oneOf(cherry), pays(0.5), Light::white, Pulse::matchingReels},
            },
        .chartNotes = {"WILD stands in for any paying symbol\nOne WILD pays up to 3×, two WILDs 9×",
                       "×50 on reel 3 completes reels 1 and 2\nWithout a WILD it pays their line 50 times"},
        .bigStopSymbols = wild,
        .thirdStopSound = multiplierStopSound(gumball, wild),
        .pulsePositions = SHIFTED_PULSES,
        .coinFlyLocksButtons = false,
    };
}

} // namespace quellory
