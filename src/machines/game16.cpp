/*
 * Builds one machine as a single value: its symbols, their order on the strips, the pay of each
 * line and the feature attached to it. No game logic runs here; the function returns a
 * MachineDefinition whose fields have to agree with each other. Symbol ids tie them together,
 * since the strip, the pay table, the re-spin rule and the steering settings all refer to the same
 * numbers. Changing a symbol therefore means checking each of those places.
 */
#include "machines/Definitions.h"

#include "machines/features/ReelSteering.h"

namespace quellory {
namespace {

// An id equals the place, counted from 0, where the symbol first stands on the strip, or the place
// passed to butOnReel for the two wilds of reel 2. So seven = 7 is the eighth entry, and the
// unused ids 5, 6, 8 and 10 are places that repeat a bar.
enum : SymbolId { wild4x = 0, bar3 = 1, bar2 = 2, bar1 = 3, wild3x = 4, seven = 7, wild5x = 9 };
constexpr SymbolSet bars = anyOf(bar1, bar2, bar3);
constexpr SymbolSet wilds = anyOf(wild4x, wild3x, wild5x);

} // namespace

/// Gilded Hour: a wild on every reel, two more on the middle one, and steered reels.
MachineDefinition game16() {
    // Pays are written out as finished products: seven pays 10, so wild4x and wild5x with a seven
    // give 10 × 4 × 5 = 200. Lines made only of wilds have pays of their own. The re-spin rule
    // uses inOrder because wild3x and wild5x stand only on reel 2, so they count as the second
    // symbol and not the first. setSymbolArray holds the raw ids of bar3, bar2, bar1 and seven,
    // and must follow the enum if that changes.
    return {
        .name = "game16",
        .cellHeight = 196,
        .stripMap = allReels({wild4x, bar3, bar2, bar1, bar3, bar1, bar3, seven, bar2, bar1, bar2})
                        .butOnReel(2, 4, wild3x)
                        .butOnReel(2, 9, wild5x),
        .thirdSpinRule = {inOrder(anyOf(wild4x, seven), anyOf(wilds, seven))},
        .thirdSpinLanding = {.anchor = 385, .matchAbove = 75, .target = ThirdSpinLanding::Target::sameStop},
        .thirdReelTint = threeDrawTint(),
        .payTable =
            {
                {threeOf(wild4x), pays(200)},
                {threeOf(seven), pays(10)},
                {threeOf(bar3), pays(7)},
                {threeOf(bar2), pays(5)},
                {threeOf(bar1), pays(3)},
                {line(wild4x, wild3x, wild4x), pays(50)},
                {line(wild4x, wild5x, wild4x), pays(200)},
                {line(wild4x, wild4x, seven), pays(160)},
                {line(wild4x, wild4x, bar3), pays(112)},
                {line(wild4x, wild4x, bar2), pays(80)},
                {line(wild4x, wild4x, bar1), pays(48)},
                {line(wild4x, seven, seven), pays(40)},
                {line(wild4x, bar3, bar3), pays(28)},
                {line(wild4x, bar2, bar2), pays(20)},
                {line(wild4x, bar1, bar1), pays(12)},
                {line(wild4x, wild5x, seven), pays(200)},
                {line(wild4x, wild5x, bar3), pays(140)},
                {line(wild4x, wild5x, bar2), pays(100)},
                {line(wild4x, wild5x, bar1), pays(60)},
                {line(wild4x, wild3x, seven), pays(120)},
                {line(wild4x, wild3x, bar3), pays(84)},
                {line(wild4x, wild3x, bar2), pays(60)},
                {line(wild4x, wild3x, bar1), pays(36)},
                {line(wild4x, bars, bars), pays(8)},
                {line(seven, wild5x, seven), pays(50)},
                {line(bar3, wild5x, bar3), pays(35)},
                {line(bar2, wild5x, bar2), pays(25)},
                {line(bar1, wild5x, bar1), pays(15)},
                {line(bars, wild5x, bars), pays(10)},
                {line(seven, wild3x, seven), pays(30)},
                {line(bar3, wild3x, bar3), pays(21)},
                {line(bar2, wild3x, bar2), pays(15)},
                {line(bar1, wild3x, bar1), pays(9)},
                {line(bars, wild3x, bars), pays(6)},
                {threeOf(bars), pays(2)},
            },
        .chartNotes = {"Each clock WILD pays 4×, on any reel\nOn reel 2 the fan pays 3×, the champagne 5×",
                       "WILD stands in for any symbol\nTwo WILDs multiply together"},
        .countUpSteps = COARSE_STEPS,
        .bigStopSymbols = wilds,
        .spinSounds = {"spinSoundV1", "spinSoundV2", "spinSoundV3"},
        .spinSoundsInTurn = true,
        .winOverlayShown = true,
        .piggyAccrual = false,
        .coinFlyLocksButtons = false,
        .boostOfferAfterLoss = false,
        .features = {feature<ReelSteering>(Steering{.chance = 0.7, .gapChance = 0.3, .setSymbolArray = {1, 2, 3, 7}})},
    };
}

} // namespace quellory
