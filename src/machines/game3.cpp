/*
 * Puts together a machine with a tripling wild and a bonus wheel that has its own ring of prizes.
 * The symbol at one place of reel 3 is the trigger, and the ring is handed to the BonusWheel
 * feature through its settings. The chart text repeats the wild's factors and the largest prize as
 * plain words, so it has to be edited along with the numbers.
 */
#include "machines/Definitions.h"

#include "machines/features/BonusWheel.h"

namespace quellory {
namespace {

// Ids match the first place on the strip counted from 0, and wheel = 7 matches the place given to
// butOnReel on reel 3.
enum : SymbolId { wild = 0, bar1 = 1, compass = 2, bar3 = 3, bar2 = 4, anchor = 6, wheel = 7, ship = 10 };
constexpr SymbolSet bars = anyOf(bar1, bar2, bar3);
// Different symbols of this group still pay together: three ships give 40, but ship, anchor and
// compass give 10, or 30 when a wild replaces one of them.
constexpr SymbolSet portholes = anyOf(ship, anchor, compass);

// Twelve prizes, of which 1000 is the largest and the one the chart text quotes. Twelve equal
// sections would be 30 degrees each, the same as firstStopAngle, so check that angle when the
// number of prizes changes.
constexpr Ring RING{.firstStopAngle = 30, .wheelVal = {150, 100, 10, 300, 80, 150, 25, 200, 1000, 40, 200, 50}};

} // namespace

/// Harbour Lights: a wild that triples, and a bonus wheel.
MachineDefinition game3() {
    // Wild rows are finished products of 3 and 9: ship pays 40, 120 and 360, and mixed bars pay 1
    // and 3. Three wilds stand apart at 250, less than two wilds with a ship. A new base pay has
    // to be carried by hand into both wild rows.
    return {
        .name = "game3",
        .stripMap =
            allReels({wild, bar1, compass, bar3, bar2, bar1, anchor, bar3, bar2, bar1, ship}).butOnReel(3, 7, wheel),
        .thirdSpinRule = {pairOf(anyOf(wild, portholes)), beside(wild, portholes)},
        .payTable =
            {
                {threeOf(ship), pays(40), Light::red},
                {threeOf(anchor), pays(20), Light::red},
                {threeOf(compass), pays(15), Light::red},
                {threeOf(bar3), pays(6), Light::yellow},
                {threeOf(bar2), pays(4), Light::yellow},
                {threeOf(bar1), pays(3), Light::yellow},
                {threeOf(wild), pays(250), Light::violet},
                {line(wild, wild, ship), pays(360), Light::green},
                {line(wild, wild, anchor), pays(180), Light::cyan},
                {line(wild, wild, compass), pays(135), Light::green},
                {line(wild, wild, bar3), pays(54), Light::cyan},
                {line(wild, wild, bar2), pays(36), Light::cyan},
                {line(wild, wild, bar1), pays(27), Light::cyan},
                {line(wild, ship, ship), pays(120), Light::green},
                {line(wild, anchor, anchor), pays(60), Light::cyan},
                {line(wild, compass, compass), pays(45), Light::green},
                {line(wild, portholes, portholes), pays(30), Light::cyan},
                {line(wild, bar3, bar3), pays(18), Light::cyan},
                {line(wild, bar2, bar2), pays(12), Light::cyan},
                {line(wild, bar1, bar1), pays(9), Light::cyan},
                {line(wild, bars, bars), pays(3), Light::cyan},
                {threeOf(portholes), pays(10), Light::white},
                {threeOf(bars), pays(1), Light::white},
            },
        .bonusTrigger = BonusTrigger{wheel},
        .chartNotes = {"The ship’s wheel on reel 3 opens the bonus wheel\nIt pays up to 1,000× the bet",
                       "WILD stands in for any paying symbol\nOne WILD pays 3×, two WILDs 9×"},
        .bigStopSymbols = wild,
        .reelLightSweep = ReelLightSweep{.toY = -163},
        .titleLightPulse = true,
        .tournamentSlide = true,
        .features = {feature<BonusWheel>(WheelSettings{.intro = "spinTextMachine3", .ring = RING})},
    };
}

} // namespace quellory
