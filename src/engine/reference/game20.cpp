/*
 * Defines a machine with two different wilds as plain data, on a strip of twelve cells shared by
 * the three reels. The pay table spells out the wild combinations row by row, with the factors
 * already multiplied into the amounts. A changed base prize therefore has to be carried through
 * five more rows: one wild of either kind, two of the same kind, and one of each.
 */
#include "engine/reference/ReferenceMachines.h"

namespace quellory {
namespace {

// The numbers have gaps and need not be consecutive. They identify symbols on the strip and in the
// pay table, and symbolPicture is given them to find the artwork, so an existing number should
// keep its meaning.
enum : SymbolId {
    wild3x = 0,
    bar1 = 1,
    necklace = 2,
    bar3 = 3,
    bar2 = 4,
    ring = 6,
    wild2x = 7,
    tiara = 9,
    brooch = 11
};
// Stands for bars of mixed kinds, which pay 1, or 3 and 2 with a wild3x or a wild2x.
constexpr SymbolSet bars = anyOf(bar1, bar2, bar3);
// Mixed jewels pay 2, twice as much as mixed bars, and so 6 or 4 with one wild.
constexpr SymbolSet jewels = anyOf(tiara, necklace, ring, brooch);
// Used for the re-spin rule and the big stop sound; the pay table names each wild separately
// because their factors differ.
constexpr SymbolSet wilds = anyOf(wild3x, wild2x);

} // namespace

/// Blush Jewels: two wilds whose factors multiply together.
MachineDefinition game20() {
    // Three tiaras pay 30. One wild2x makes that 60, one wild3x 90, two wild2x 4 * 30 = 120, one
    // of each 6 * 30 = 180 and two wild3x 9 * 30 = 270. Lines made of wilds alone have amounts of
    // their own. Exact rows stand above the mixed ones they overlap with: a wild3x with two rings
    // pays 45, although it also fits the jewels row that pays 6. Only the anchor of
    // thirdSpinLanding is given, so the limits that landThirdSpin compares its draw with keep
    // their defaults. Designated fields must stay in the order of their declaration.
    return {
        .name = "game20",
        .stripMap = allReels({wild3x, bar1, necklace, bar3, bar2, bar1, ring, wild2x, bar2, tiara, bar1, brooch}),
        .thirdSpinRule = {pairOf(anyOf(necklace, tiara)), beside(wilds, anyOf(wilds, necklace, tiara))},
        .thirdSpinLanding = {.anchor = 385},
        .payTable =
            {
                {threeOf(wild3x), pays(250), Light::red},
                {threeOf(wild2x), pays(75), Light::violet},
                {threeOf(tiara), pays(30), Light::red},
                {threeOf(necklace), pays(25), Light::violet},
                {threeOf(ring), pays(15), Light::white},
                {threeOf(brooch), pays(10), Light::yellow},
                {threeOf(bar3), pays(6), Light::yellow},
                {threeOf(bar2), pays(4), Light::yellow},
                {threeOf(bar1), pays(3), Light::yellow},
                {line(wild3x, wild3x, wild2x), pays(40), Light::violet},
                {line(wild3x, wild3x, tiara), pays(270), Light::violet},
                {line(wild3x, wild3x, necklace), pays(225), Light::red},
                {line(wild3x, wild3x, ring), pays(135), Light::white},
                {line(wild3x, wild3x, brooch), pays(90), Light::yellow},
                {line(wild3x, wild3x, bar3), pays(54), Light::yellow},
                {line(wild3x, wild3x, bar2), pays(36), Light::yellow},
                {line(wild3x, wild3x, bar1), pays(27), Light::yellow},
                {line(wild2x, wild2x, wild3x), pays(250), Light::violet},
                {line(wild2x, wild2x, tiara), pays(120), Light::red},
                {line(wild2x, wild2x, necklace), pays(100), Light::red},
                {line(wild2x, wild2x, ring), pays(60), Light::violet},
                {line(wild2x, wild2x, brooch), pays(40), Light::yellow},
                {line(wild2x, wild2x, bar3), pays(24), Light::yellow},
                {line(wild2x, wild2x, bar2), pays(16), Light::white},
                {line(wild2x, wild2x, bar1), pays(12), Light::yellow},
                {line(wild3x, tiara, tiara), pays(90), Light::red},
                {line(wild3x, necklace, necklace), pays(75), Light::red},
                {line(wild3x, ring, ring), pays(45), Light::white},
                {line(wild3x, brooch, brooch), pays(30), Light::yellow},
                {line(wild3x, bar3, bar3), pays(18), Light::yellow},
                {line(wild3x, bar2, bar2), pays(12), Light::yellow},
                {line(wild3x, bar1, bar1), pays(9), Light::yellow},
                {line(wild3x, bars, bars), pays(3), Light::cyan},
                {line(wild3x, jewels, jewels), pays(6), Light::cyan},
                {line(wild3x, wild2x, tiara), pays(180), Light::violet},
                {line(wild3x, wild2x, necklace), pays(150), Light::red},
                {line(wild3x, wild2x, ring), pays(90), Light::white},
                {line(wild3x, wild2x, brooch), pays(60), Light::yellow},
                {line(wild3x, wild2x, bar3), pays(36), Light::yellow},
                {line(wild3x, wild2x, bar2), pays(24), Light::yellow},
                {line(wild3x, wild2x, bar1), pays(18), Light::yellow},
                {line(wild2x, tiara, tiara), pays(60), Light::violet},
                {line(wild2x, necklace, necklace), pays(50), Light::red},
                {line(wild2x, ring, ring), pays(30), Light::white},
                {line(wild2x, brooch, brooch), pays(20), Light::yellow},
                {line(wild2x, bar3, bar3), pays(12), Light::yellow},
                {line(wild2x, bar2, bar2), pays(8), Light::yellow},
                {line(wild2x, bar1, bar1), pays(6), Light::yellow},
                {line(wild2x, bars, bars), pays(2), Light::cyan},
                {line(wild2x, jewels, jewels), pays(4), Light::cyan},
                {threeOf(bars), pays(1), Light::white},
                {threeOf(jewels), pays(2), Light::green},
            },
        .chartNotes = {"Each diamond WILD pays 3×, each heart WILD 2×\nTwo WILDs multiply together",
                       "WILD stands in for any symbol\nA promising pair re-spins reel 3"},
        .bigStopSymbols = wilds,
        .titleLightPulse = true,
        .tournamentSlide = true,
    };
}

} // namespace quellory
