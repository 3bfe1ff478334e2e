/*
 * Builds a machine whose pay table spells out what the wild does, while two features move reels
 * off their own landings: one puts reels 1 and 2 on listed stops, the other takes certain blanks
 * to a neighbouring symbol. The pay rules, the re-spin rule and the sound choice name symbols by
 * the same ids.
 */
#include "machines/Definitions.h"

#include "machines/features/Nudge.h"
#include "machines/features/ReelSteering.h"

namespace quellory {
namespace {

// Each value is the first cell of its symbol on the strip, so seven is 7 and hammer is 9; later
// cells repeat the id, as bar3 does on cells 4 and 6.
enum : SymbolId { wild = 0, bar3 = 1, bar2 = 2, bar1 = 3, seven = 7, hammer = 9 };
constexpr SymbolSet bars = anyOf(bar1, bar2, bar3);

/// After the one pair of bars that starts no re-spin, reel 3 lands in silence.
std::optional<StopSound> thirdStopSound(const Line& line, bool /*afterRespin*/) {
    // The first two symbols decide: bar1, bar1 gives no sound whatever reel 3 holds, while wild,
    // bar1 gives the plain one.
    return pairOf(bar1).matches(line[0], line[1]) ? StopSound::none : StopSound::plain;
}

} // namespace

/// Storm Crown: a wild that doubles, steered reels and the nudge.
MachineDefinition game11() {
    // Each wild doubles the line it completes, so a change to a base pay must reach its wild rows
    // too: three sevens pay 40, one wild makes 80 and two make 160. Three wilds stand apart at
    // 250. In the nudge list a half number is a blank: 0.5 goes on to cell 1 and 2.5 back to cell
    // 2.
    return {
        .name = "game11",
        .cellHeight = 176,
        .stripMap = allReels({wild, bar3, bar2, bar1, bar3, bar1, bar3, seven, bar2, hammer, bar2, bar1}),
        .startsAsBlank = true,
        .thirdSpinRule = {pairOf(anyOf(wild, seven, bar3, bar2)), beside(wild, anyOf(seven, bars))},
        .thirdSpinLanding = {.anchor = 374, .matchAbove = 75, .target = ThirdSpinLanding::Target::sameStop},
        .thirdReelTint = twoDrawTint(0xFF0000),
        .payTable =
            {
                {threeOf(wild), pays(250)},
                {threeOf(seven), pays(40)},
                {threeOf(bar3), pays(4)},
                {threeOf(bar2), pays(3)},
                {threeOf(bar1), pays(2)},
                {threeOf(hammer), pays(2)},
                {line(wild, wild, seven), pays(160)},
                {line(wild, wild, hammer), pays(8)},
                {line(wild, wild, bar3), pays(16)},
                {line(wild, wild, bar2), pays(12)},
                {line(wild, wild, bar1), pays(8)},
                {line(wild, seven, seven), pays(80)},
                {line(wild, bar3, bar3), pays(8)},
                {line(wild, bar2, bar2), pays(6)},
                {line(wild, bar1, bar1), pays(4)},
                {line(wild, hammer, hammer), pays(4)},
                {line(wild, hammer, anything), pays(2), Light::white, Pulse::matchingReels},
                {line(wild, bars, bars), pays(2)},
                {twoOf(hammer), pays(1), Light::white, Pulse::matchingReels},
                {oneOf(hammer), pays(0.5), Light::white, Pulse::matchingReels},
                {threeOf(bars), pays(1)},
            },
        .chartNotes = {"Some blanks nudge onto the symbol beside them\nHammers pay on any reel",
                       "WILD stands in for any symbol\nOne WILD pays 2×, two WILDs 4×"},
        .thirdStopSound = thirdStopSound,
        .highlight = {.beeps = Highlight::UNTIL_NEXT_SPIN, .everyWinIsBig = true},
        .pulsePositions = {{{87.6, 67, 67}, {240.75, 240.75, 240.75}, {394.55, 414, 414}}},
        .winFrames = allReels({0, 1, 2, 3, 4, 5, 6, 7, 8, 9, 10, 11}),
        .winOverlayShown = true,
        .piggyAccrual = false,
        .coinFlyLocksButtons = false,
        .boostOfferAfterLoss = false,
        .features = {feature<ReelSteering>(
                         Steering{.chance = 0.7, .gapChance = 0.5, .setSymbolArray = {1, 5, 6, 7, 9, 10}}),
                     feature<Nudge>(NudgeStops{{0.5, 1}, {2.5, 2}, {3.5, 3}, {4.5, 4}, {7.5, 8}, {10.5, 11}})},
    };
}

} // namespace quellory
