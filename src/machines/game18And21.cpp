/*
 * Two machines come out of one shared builder, which takes the name, the worth of a wild and the
 * bonus wheel settings. Strips, re-spin rule, lights and sounds are common to both, so an edit in
 * the builder changes both machines. The wild's factor flows into the pay table and into the chart
 * text, which keeps the printed factors in step with the pays. Each public function only supplies
 * its own numbers and wheel settings.
 */
#include "machines/Definitions.h"

#include "machines/MultiplierStopSound.h"
#include "machines/features/BonusWheel.h"

namespace quellory {
namespace {

// Ids are first places on the strip, counted from 0, while wheel and multiplier take the places
// given to butOnReel. Both of those stand only on reel 3, so a line can hold one of them but never
// both, and their rows in the pay table describe what the third reel adds.
enum : SymbolId { wild = 0, bar1 = 1, top = 2, bar3 = 3, bar2 = 4, lucky = 5, wheel = 8, multiplier = 10, high = 11 };
constexpr SymbolSet bars = anyOf(bar1, bar2, bar3);
// These two symbols form a mixed group: three tops pay 25 and three highs 15, while a blend of
// them falls to the threeOf(highs) row at 10. The exact rows stand above that one.
constexpr SymbolSet highs = anyOf(top, high);

/// The twins differ in what a wild is worth, and in their themes.
MachineDefinition twin(const std::string& name, int oneWild, int wildWithMultiplier, const WheelSettings& bonusWheel) {
    // Two wilds multiply each other, so their factor is the square: 3 gives 9 and 2 gives 4. Base
    // pays are repeated as literals in the wild rows, so raising top from 25 means editing the
    // rows with one wild, two wilds and the multiplier as well. Without a wild the multiplier rows
    // hold the base pay times 100, such as 25 × 100 = 2500 for two tops. Two wilds with the
    // multiplier pay 300 on both machines, whatever oneWild is.
    const int twoWilds = oneWild * oneWild;
    return {
        .name = name,
        .stripMap = allReels({wild, bar1, top, bar3, bar2, lucky, bar1, top, bar3, bar2, bar1, high})
                        .butOnReel(3, 8, wheel)
                        .butOnReel(3, 10, multiplier),
        .thirdSpinRule = {pairOf(highs), beside(wild, highs)},
        .thirdSpinLanding = {.anchor = 385},
        .thirdReelTint = threeDrawTint(),
        .payTable =
            {
                {threeOf(top), pays(25), Light::red},
                {threeOf(high), pays(15), Light::red},
                {threeOf(bar3), pays(8), Light::yellow},
                {threeOf(bar2), pays(6), Light::yellow},
                {threeOf(bar1), pays(4), Light::yellow},
                {threeOf(lucky), pays(2), Light::white},
                {threeOf(wild), pays(40), Light::violet},
                {line(wild, wild, top), pays(25 * twoWilds), Light::green},
                {line(wild, wild, high), pays(15 * twoWilds), Light::green},
                {line(wild, wild, bar3), pays(8 * twoWilds), Light::cyan},
                {line(wild, wild, bar2), pays(6 * twoWilds), Light::cyan},
                {line(wild, wild, bar1), pays(4 * twoWilds), Light::cyan},
                {line(wild, wild, lucky), pays(2 * twoWilds), Light::white},
                {line(wild, wild, multiplier), pays(300), Light::violet},
                {line(wild, top, top), pays(25 * oneWild), Light::green},
                {line(wild, high, high), pays(15 * oneWild), Light::green},
                {line(wild, bar3, bar3), pays(8 * oneWild), Light::cyan},
                {line(wild, bar2, bar2), pays(6 * oneWild), Light::cyan},
                {line(wild, bar1, bar1), pays(4 * oneWild), Light::cyan},
                {line(wild, lucky, lucky), pays(2 * oneWild), Light::white},
                {line(wild, lucky, anything), pays(oneWild), Light::white, Pulse::matchingReels},
                {line(wild, bars, bars), pays(oneWild), Light::cyan},
                {line(wild, top, high), pays(10 * oneWild), Light::cyan},
                {line(wild, top, multiplier), pays(25 * wildWithMultiplier), Light::green},
                {line(wild, high, multiplier), pays(15 * wildWithMultiplier), Light::green},
                {line(wild, bar3, multiplier), pays(8 * wildWithMultiplier), Light::cyan},
                {line(wild, bar2, multiplier), pays(6 * wildWithMultiplier), Light::cyan},
                {line(wild, bar1, multiplier), pays(4 * wildWithMultiplier), Light::cyan},
                {line(top, top, multiplier), pays(2500), Light::green},
                {line(high, high, multiplier), pays(1500), Light::green},
                {line(bar3, bar3, multiplier), pays(800), Light::cyan},
                {line(bar2, bar2, multiplier), pays(600), Light::cyan},
                {line(bar1, bar1, multiplier), pays(400), Light::cyan},
                {line(lucky, lucky, multiplier), pays(200), Light::white},
                {line(lucky, anything, multiplier), pays(100), Light::white, Pulse::matchingReels},
                {line(bars, bars, multiplier), pays(100), Light::cyan},
                {line(top, high, multiplier), pays(1000), Light::cyan},
                {threeOf(bars), pays(1), Light::white},
                {threeOf(highs), pays(10), Light::white},
                {twoOf(lucky), pays(1), Light::white, Pulse::matchingReels},
                {oneOf(lucky), pays(0.5), Light::white, Pulse::matchingReels},
            },
        .bonusTrigger = BonusTrigger{wheel},
        .chartNotes = {"The wheel on reel 3 opens the bonus wheel\nOne WILD pays " + std::to_string(oneWild) +
                           "×, two WILDs " + std::to_string(twoWilds) + "×",
                       "×100 on reel 3 completes reels 1 and 2\nWithout a WILD it pays their line 100 times"},
        .bigStopSymbols = wild,
        .thirdStopSound = multiplierStopSound(multiplier, wild),
        .pulsePositions = SHIFTED_PULSES,
        .coinFlyLocksButtons = false,
        .features = {feature<BonusWheel>(bonusWheel)},
    };
}

} // namespace

/// Velvet Panther: a wild that triples, a multiplier symbol and a bonus wheel.
MachineDefinition game18() {
    // The third argument is the wild's 3 times the multiplier's 100, passed as one number that has
    // to change together with the 3. Wild, top and multiplier then pay 25 × 300 = 7500, and two
    // wilds with a top pay 25 × 9 = 225.
    return twin("game18", 3, 300, {.intro = "spinTextMachine18"});
}

/// Honey Hive: a wild that doubles, a multiplier symbol and a bonus wheel.
MachineDefinition game21() {
    // Here 200 is 2 × 100, so wild, top and multiplier pay 25 × 200 = 5000, and two wilds with a
    // top pay 25 × 4 = 100. Only this twin sets introTime; the other leaves it at its default.
    return twin("game21", 2, 200, {.intro = "spinTextMachine21", .introTime = 5s});
}

} // namespace quellory
