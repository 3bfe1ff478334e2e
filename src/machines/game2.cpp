/*
 * Sets up a machine where the wheel symbol and an ordinary win exclude each other. The pay table,
 * the bonus trigger and the chart text express that rule together: a row that pays nothing covers
 * the wheel, the trigger refuses to open beside a win, and the text tells the player which comes
 * first. Changing one of the three calls for changing the others.
 */
#include "machines/Definitions.h"

#include "machines/features/BonusWheel.h"

namespace quellory {
namespace {

// The ids are first places on the strip, counted from 0. The wheel's 8 is instead the place passed
// to butOnReel, which puts it on reel 3 alone.
enum : SymbolId { wild = 0, bar1 = 1, horse = 2, bar3 = 3, bar2 = 4, balloons = 5, starBar = 7, wheel = 8 };
constexpr SymbolSet bars = anyOf(bar1, bar2, bar3, starBar);
// starBar belongs to this set and to bars as well. Three of them fit the rows at 20, 15 and 1,
// which are listed from the exact symbol to the widest group, and a starBar beside plain bars
// still makes a bar line.
constexpr SymbolSet carousel = anyOf(horse, starBar);

} // namespace

/// Carnival Wheel: a wild that doubles, and a bonus wheel that never comes with a win.
MachineDefinition game2() {
    // The paysNothing row sits below wild with balloons and above the rows for balloons alone. So
    // two balloons and the wheel meet that row before the one that pays 1, and the wheel can open
    // since besideWin is false and nothing was won. Wild, balloons and the wheel meet the row at 2
    // first. Wild pays are written out doubled: horse gives 30, then 60, then 120.
    return {
        .name = "game2",
        .stripMap =
            allReels({wild, bar1, horse, bar3, bar2, balloons, bar1, starBar, bar3, bar2, bar1}).butOnReel(3, 8, wheel),
        .thirdSpinRule = {pairOf(anyOf(wild, carousel)), beside(wild, carousel)},
        .payTable =
            {
                {threeOf(horse), pays(30), Light::red},
                {threeOf(starBar), pays(20), Light::yellow},
                {threeOf(bar3), pays(10), Light::yellow},
                {threeOf(bar2), pays(6), Light::yellow},
                {threeOf(bar1), pays(2), Light::yellow},
                {threeOf(balloons), pays(2), Light::white},
                {threeOf(wild), pays(300), Light::violet},
                {line(wild, wild, horse), pays(120), Light::green},
                {line(wild, wild, starBar), pays(80), Light::cyan},
                {line(wild, wild, bar3), pays(40), Light::cyan},
                {line(wild, wild, bar2), pays(24), Light::cyan},
                {line(wild, wild, bar1), pays(8), Light::cyan},
                {line(wild, wild, balloons), pays(8), Light::white},
                {line(wild, horse, horse), pays(60), Light::green},
                {line(wild, starBar, starBar), pays(40), Light::cyan},
                {line(wild, horse, starBar), pays(30), Light::cyan},
                {line(wild, bar3, bar3), pays(20), Light::cyan},
                {line(wild, bar2, bar2), pays(12), Light::cyan},
                {line(wild, bar1, bar1), pays(4), Light::cyan},
                {line(wild, balloons, balloons), pays(4), Light::white},
                {line(wild, balloons, anything), pays(2), Light::white, Pulse::matchingReels},
                {line(wild, bars, bars), pays(2), Light::cyan},
                {oneOf(wheel), paysNothing},
                {threeOf(carousel), pays(15), Light::white},
                {threeOf(bars), pays(1), Light::white},
                {twoOf(balloons), pays(1), Light::white, Pulse::matchingReels},
                {oneOf(balloons), pays(0.5), Light::white, Pulse::matchingReels},
            },
        .bonusTrigger = BonusTrigger{.symbol = wheel, .besideWin = false},
        .chartNotes = {"The wheel on reel 3 opens the bonus wheel\n(but WILD with balloons pays 2× instead)",
                       "One WILD pays 2×, two WILDs 4×\nBalloons without a WILD give way to the wheel"},
        .bigStopSymbols = wild,
        .reelLightSweep = ReelLightSweep{},
        .titleLightPulse = true,
        .tournamentSlide = true,
        .features = {feature<BonusWheel>(WheelSettings{.intro = "spinText"})},
    };
}

} // namespace quellory
