/*
 * Defines a machine in which a win can lead to further paid turns. Pay table rows carry a second
 * number through again(), and the CrazyRespin feature is attached for the repeats that the chart
 * notes describe. The same symbol ids run through the strip, the re-spin rule and the rows, so
 * they have to be changed together.
 */
#include "machines/Definitions.h"

#include "machines/features/CrazyRespin.h"

namespace quellory {
namespace {

// As the strip is laid out, each id is the first place of its symbol counted from 0: robin = 7 is
// the eighth entry and wateringCan = 11 the last.
enum : SymbolId { wild = 0, bar1 = 1, butterfly = 2, bar3 = 3, bar2 = 4, ladybird = 5, robin = 7, wateringCan = 11 };
constexpr SymbolSet bars = anyOf(bar1, bar2, bar3);
// A mixed group below its own exact rows: three robins pay 10 and three butterflies 30, but a
// blend of the group pays 5, or 25 with one wild. The re-spin rule uses the same set, so a symbol
// added here also changes when reel 3 turns again.
constexpr SymbolSet cameos = anyOf(butterfly, wateringCan, robin);

} // namespace

/// Rambling Rose: a wild that pays fivefold, and wins that may pay again and again.
MachineDefinition game19() {
    // Every row except three wilds has an again() value, from 20 to 35. The wild's factor is
    // already worked into the pays: butterfly goes from 30 to 150 with one wild and to 750 with
    // two, which is 30 × 5 × 5. Some rows have a pay of their own instead, as the word "most" in
    // the chart text allows, so read the row before deriving a pay from the factor. In the re-spin
    // rule, inOrder(wild, bar3) asks for the wild first and bar3 second.
    return {
        .name = "game19",
        .stripMap = allReels({wild, bar1, butterfly, bar3, bar2, ladybird, bar1, robin, bar3, bar2, bar1, wateringCan}),
        .thirdSpinRule = {pairOf(anyOf(wild, cameos)), beside(wild, cameos), inOrder(wild, bar3)},
        .thirdSpinLanding = {.anchor = 385},
        .payTable =
            {
                {threeOf(butterfly), pays(30).again(20), Light::red},
                {threeOf(bar3), pays(8).again(25), Light::yellow},
                {threeOf(bar2), pays(6).again(30), Light::yellow},
                {threeOf(bar1), pays(4).again(30), Light::yellow},
                {threeOf(ladybird), pays(2).again(35), Light::white},
                {threeOf(robin), pays(10).again(20), Light::white},
                {threeOf(wateringCan), pays(20).again(20), Light::yellow},
                {threeOf(wild), pays(250), Light::violet},
                {line(wild, wild, butterfly), pays(750).again(20), Light::green},
                {line(wild, wild, bar3), pays(200).again(25), Light::cyan},
                {line(wild, wild, robin), pays(250).again(25), Light::cyan},
                {line(wild, wild, bar2), pays(150).again(25), Light::cyan},
                {line(wild, wild, bar1), pays(100).again(30), Light::cyan},
                {line(wild, wild, ladybird), pays(50).again(35), Light::white},
                {line(wild, wild, wateringCan), pays(250).again(20), Light::cyan},
                {line(wild, butterfly, butterfly), pays(150).again(20), Light::green},
                {line(wild, wateringCan, wateringCan), pays(50).again(20), Light::green},
                {line(wild, robin, robin), pays(100).again(25), Light::green},
                {line(wild, cameos, cameos), pays(25).again(25), Light::green},
                {line(wild, bar3, bar3), pays(40).again(25), Light::cyan},
                {line(wild, bar2, bar2), pays(30).again(30), Light::cyan},
                {line(wild, bar1, bar1), pays(20).again(30), Light::cyan},
                {line(wild, ladybird, ladybird), pays(10).again(35), Light::white},
                {line(wild, bars, bars), pays(5).again(35), Light::cyan},
                {line(wild, ladybird, anything), pays(2).again(35), Light::white, Pulse::matchingReels},
                {threeOf(bars), pays(1).again(30), Light::white},
                {threeOf(cameos), pays(5).again(20), Light::green},
                {twoOf(ladybird), pays(1).again(30), Light::white, Pulse::matchingReels},
                {oneOf(ladybird), pays(0.5).again(35), Light::white, Pulse::matchingReels},
            },
        .chartNotes = {"CRAZY RE-SPIN: a win may shiver, turn the reels\nfor free and pay again, time after time",
                       "WILD stands in for any symbol\nOn most lines one WILD pays 5×, two WILDs 25×"},
        .bigStopSymbols = wild,
        .reelLightSweep = ReelLightSweep{},
        .tournamentSlide = true,
        .features = {feature<CrazyRespin>()},
    };
}

} // namespace quellory
