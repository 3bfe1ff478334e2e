/*
 * Defines two slot machines that share a single strip, spin rule and pay table. twin() fills in
 * the whole definition, and the two builders differ in the name, the pays of the two relics and
 * the tile game they hand in. game22() then adjusts one more field on the value it gets back, so a
 * change inside twin() reaches both machines.
 */
#include "machines/Definitions.h"

#include "machines/features/TileBonus.h"
#include "machines/features/pharaohMiniGame.h"
#include "machines/features/zeusMiniGame.h"

namespace quellory {
namespace {

// Each id is the position, counted from 0, at which the symbol first stands in the strip below. 6
// is missing because that position holds a second bar1, and trigger is 8 because it replaces the
// bar3 there on reel 3. Keep ids and strip in step.
enum : SymbolId { wild = 0, bar1 = 1, firstRelic = 2, bar3 = 3, bar2 = 4, lucky = 5, secondRelic = 7, trigger = 8 };
// Three equal bars belong to this set as well, so bar1 three times fits both its own row at 4 and
// the mixed row at 1. The row for equal bars stands higher in the table.
constexpr SymbolSet bars = anyOf(bar1, bar2, bar3);
constexpr SymbolSet relics = anyOf(firstRelic, secondRelic);

/// The twins differ in which of their two relics pays more, and in their tile games.
MachineDefinition twin(const std::string& name, int firstPays, int secondPays, FeatureFactory tileBonus) {
    // One wild doubles a base pay and two make it fourfold: with firstPays 30 the rows give 60 and
    // 120. Just the relic rows work this out; for bars and lucky the products are written as
    // numbers, so a new base pay means changing its wild rows too. Three wilds pay a fixed 250.
    return {
        .name = name,
        .stripMap = allReels({wild, bar1, firstRelic, bar3, bar2, lucky, bar1, secondRelic, bar3, bar2, bar1})
                        .butOnReel(3, 8, trigger),
        .thirdSpinRule = {pairOf(anyOf(wild, relics)), beside(wild, relics)},
        .payTable =
            {
                {threeOf(firstRelic), pays(firstPays), Light::red},
                {threeOf(secondRelic), pays(secondPays), Light::yellow},
                {threeOf(bar3), pays(8), Light::yellow},
                {threeOf(bar2), pays(6), Light::yellow},
                {threeOf(bar1), pays(4), Light::yellow},
                {threeOf(lucky), pays(2), Light::white},
                {threeOf(wild), pays(250), Light::violet},
                {line(wild, wild, firstRelic), pays(4 * firstPays), Light::green},
                {line(wild, wild, secondRelic), pays(4 * secondPays), Light::cyan},
                {line(wild, wild, bar3), pays(32), Light::cyan},
                {line(wild, wild, bar2), pays(24), Light::cyan},
                {line(wild, wild, bar1), pays(16), Light::cyan},
                {line(wild, wild, lucky), pays(8), Light::white},
                {line(wild, firstRelic, firstRelic), pays(2 * firstPays), Light::green},
                {line(wild, secondRelic, secondRelic), pays(2 * secondPays), Light::cyan},
                {line(wild, firstRelic, secondRelic), pays(20), Light::cyan},
                {line(wild, bar3, bar3), pays(16), Light::cyan},
                {line(wild, bar2, bar2), pays(12), Light::cyan},
                {line(wild, bar1, bar1), pays(8), Light::cyan},
                {line(wild, lucky, lucky), pays(4), Light::white},
                {line(wild, lucky, anything), pays(2), Light::white, Pulse::matchingReels},
                {line(wild, bars, bars), pays(2), Light::cyan},
                {threeOf(relics), pays(10), Light::white},
                {threeOf(bars), pays(1), Light::white},
                {twoOf(lucky), pays(1), Light::white, Pulse::matchingReels},
                {oneOf(lucky), pays(0.5), Light::white, Pulse::matchingReels},
            },
        .bonusTrigger = BonusTrigger{trigger},
        .chartNotes = {"BONUS on reel 3 opens the tile game\nIts prize comes on top of any win",
                       "WILD stands in for any paying symbol\nOne WILD pays 2×, two WILDs 4×"},
        .bigStopSymbols = anyOf(wild, trigger),
        .reelLightSweep = ReelLightSweep{},
        .titleLightPulse = true,
        .tournamentSlide = true,
        .features = {std::move(tileBonus)},
    };
}

} // namespace

/// Summit of Zeus: a wild that doubles, and a tile game of one try.
MachineDefinition game7() {
    const TileBonusSettings bonus{.name = "ZEUS BONUS", .prizePopUp = "wheelBonusPopZeus"};
    return twin("game7", 30, 20, feature<TileBonus<zeusMiniGame>>(bonus));
}

/// Pharaoh's Steps: a wild that doubles, more blanks, and a tile game of three tries.
MachineDefinition game22() {
    const TileBonusSettings bonus{.name = "PYRAMID BONUS", .prizePopUp = "wheelBonusPop", .hidesBanner = true};
    // The relic pays are swapped against game7(): here two wilds with firstRelic give 80 and with
    // secondRelic 120.
    MachineDefinition machine = twin("game22", 20, 30, feature<TileBonus<pharaohMiniGame>>(bonus));
    // twin() does not set this field, so game7() keeps the default.
    machine.wholeStopChance = 0.6;
    return machine;
}

} // namespace quellory
