/*
 * Builds the settings of a machine whose line wins are three of a kind or three from one group,
 * with a wheel round added as a feature. The strip, the re-spin rule, the pay table and the bonus
 * trigger depend on the same symbol ids.
 */
#include "machines/Definitions.h"

#include "machines/features/BonusWheel.h"

namespace quellory {
namespace {

// Each value is the first cell of its symbol on the strip. Cell 9 is bar1 on reels 1 and 2 and the
// wheel on reel 3.
enum : SymbolId { locomotive = 0, bar1 = 1, star = 2, bar3 = 3, bar2 = 4, lantern = 6, wheel = 9, hat = 10 };
constexpr SymbolSet bars = anyOf(bar1, bar2, bar3);
constexpr SymbolSet patches = anyOf(star, hat, lantern);

// The largest value, 1000, is the top prize that the chart note promises.
constexpr Ring RING{.wheelVal = {10, 300, 80, 150, 25, 200, 1000, 40, 200, 50, 150, 100}};

} // namespace

/// Canyon Express: tall cells, no wild, and a bonus wheel.
MachineDefinition game10() {
    // The wheel is in no pay rule, so a line that ends on it wins nothing from the table.
    return {
        .name = "game10",
        .cellHeight = 196,
        .stripMap =
            allReels({locomotive, bar1, star, bar3, bar2, bar1, lantern, bar3, bar2, bar1, hat}).butOnReel(3, 9, wheel),
        .thirdSpinRule = {pairOf(patches)},
        .thirdSpinLanding = {.anchor = 385},
        .thirdReelTint = threeDrawTint(),
        .payTable =
            {
                {threeOf(star), pays(25), Light::red},
                {threeOf(hat), pays(20), Light::red},
                {threeOf(lantern), pays(10), Light::red},
                {threeOf(bar3), pays(5), Light::yellow},
                {threeOf(bar2), pays(3), Light::yellow},
                {threeOf(bar1), pays(2), Light::yellow},
                {threeOf(locomotive), pays(450), Light::violet},
                {threeOf(patches), pays(10), Light::white},
                {threeOf(bars), pays(1), Light::white},
            },
        .bonusTrigger = BonusTrigger{wheel},
        .chartNotes = {"The wheel on reel 3 opens the bonus wheel\nIt pays up to 1,000× the bet"},
        .countUpSteps = COARSE_STEPS,
        .bigStopSymbols = anyOf(locomotive, wheel),
        .highlight = blinkHighlight(200ms),
        .winOverlayShown = true,
        .piggyAccrual = false,
        .coinFlyLocksButtons = false,
        .features = {feature<BonusWheel>(
            WheelSettings{.intro = "spinText", .ring = RING, .spinStopsAfterWheel = true})},
    };
}

} // namespace quellory
