/*
 * Builds a machine with two wilds of unequal worth and two features: one draws short stop
 * distances, the other holds reels on a snowflake. The strip has two readings, one for what a line
 * pays and one for whether it earns a re-spin, and the same wild group serves the re-spin rule and
 * the thaw.
 */
#include "machines/Definitions.h"

#include "machines/features/ReelFreeze.h"
#include "machines/features/StopDraws.h"

namespace quellory {
namespace {

// Each value is the first cell of its symbol. Cell 7 is read as bar1 for pay, which leaves 7 free
// as an id for the re-spin reading.
enum : SymbolId { vault = 0, bar3 = 1, bar2 = 2, bar1 = 3, snowflake = 5, penguin = 6 };
constexpr SymbolSet bars = anyOf(bar1, bar2, bar3);
// ReelFreeze gets this group too: three symbols from it thaw the reels, so vault, vault, snowflake
// does as well as three snowflakes.
constexpr SymbolSet wilds = anyOf(vault, snowflake);
/// The single bar on cell 7 counts for the re-spin; the one on cell 3 does not.
constexpr SymbolId promisingBar1 = 7;

} // namespace

/// Frost Vault: a wild that pays twelvefold, and one that freezes its reel for the next spin.
MachineDefinition game13() {
    // The rows that mix wilds with other symbols are products: three bar3 pay 15, so one vault
    // makes 180, two make 2160, and a vault with a snowflake 15 × 24 = 360. Mixed bars start from
    // 3 and give 36 or 6. They need no row with two wilds, as that leaves one bar, which has its
    // own. Lines of wilds alone have set pays, such as 250 for three vaults.
    return {
        .name = "game13",
        .cellHeight = 196,
        .stripMap = allReels({vault, bar3, bar2, bar1, bar3, snowflake, penguin, bar1, bar2}),
        .thirdSpinRule = {pairOf(anyOf(bar3, promisingBar1)), beside(wilds, anyOf(wilds, bar3, promisingBar1))},
        .thirdSpinReading = allReels({vault, bar3, bar2, bar1, bar3, snowflake, penguin, promisingBar1, bar2}),
        .thirdSpinLanding = {.anchor = 385},
        .thirdReelTint = threeDrawTint(),
        .payTable =
            {
                {threeOf(vault), pays(250)},
                {threeOf(snowflake), pays(150)},
                {threeOf(bar3), pays(15)},
                {threeOf(bar2), pays(10)},
                {threeOf(bar1), pays(5)},
                {threeOf(penguin), pays(2)},
                {line(vault, vault, penguin), pays(288)},
                {line(vault, vault, bar3), pays(2160)},
                {line(vault, vault, bar2), pays(1440)},
                {line(vault, vault, bar1), pays(720)},
                {line(vault, vault, snowflake), pays(150)},
                {line(snowflake, snowflake, penguin), pays(8)},
                {line(snowflake, snowflake, bar3), pays(60)},
                {line(snowflake, snowflake, bar2), pays(40)},
                {line(snowflake, snowflake, bar1), pays(20)},
                {line(snowflake, snowflake, vault), pays(25)},
                {line(vault, bar3, bar3), pays(180)},
                {line(vault, bar2, bar2), pays(120)},
                {line(vault, bar1, bar1), pays(60)},
                {line(vault, penguin, penguin), pays(24)},
                {line(vault, snowflake, bar3), pays(360)},
                {line(vault, snowflake, bar2), pays(240)},
                {line(vault, snowflake, bar1), pays(120)},
                {line(vault, snowflake, penguin), pays(48)},
                {line(vault, penguin, anything), pays(12), Light::white, Pulse::matchingReels},
                {line(vault, bars, bars), pays(36)},
                {line(snowflake, bar3, bar3), pays(30)},
                {line(snowflake, bar2, bar2), pays(20)},
                {line(snowflake, bar1, bar1), pays(10)},
                {line(snowflake, penguin, penguin), pays(4)},
                {line(snowflake, penguin, anything), pays(2), Light::white, Pulse::matchingReels},
                {line(snowflake, bars, bars), pays(6)},
                {threeOf(bars), pays(3)},
                {twoOf(penguin), pays(1), Light::white, Pulse::matchingReels},
                {oneOf(penguin), pays(0.5), Light::white, Pulse::matchingReels},
            },
        .chartNotes = {"A snowflake freezes its reel for the next spin\nA line of three WILDs thaws all reels",
                       "Each vault WILD pays 12×, each snowflake 2×\nTwo WILDs multiply together"},
        .winOverlayShown = true,
        .tournamentSlide = true,
        .piggyAccrual = false,
        .spinButtonStaysLive = true,
        .features = {feature<ShortWalkStopDraw>(), feature<ReelFreeze>(snowflake, wilds)},
    };
}

} // namespace quellory
