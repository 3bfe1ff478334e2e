/*
 * Describes a machine with three wilds of different worth and reels whose stops are altered by two
 * features. The wilds drive most of it: they fill the larger part of the pay table, decide when
 * reel 3 turns again and select the big stops. A small function chooses the sound of the third
 * reel from the first two symbols. Strip places serve as symbol ids, win frames and nudge targets,
 * so reordering the strip affects all three.
 */
#include "machines/Definitions.h"

#include "machines/features/Nudge.h"
#include "machines/features/StopDraws.h"

namespace quellory {
namespace {

// Each id is the first place of its symbol on the strip, counted from 0, so wild3x = 11 is the
// last of the twelve entries.
enum : SymbolId { wild4x = 0, clownfish = 1, starfish = 2, conch = 3, wild2x = 9, wild3x = 11 };
constexpr SymbolSet wilds = anyOf(wild4x, wild3x, wild2x);
// The three plain symbols. A mix of them pays 2, and one wild beside two of them multiplies that
// by its own factor, giving 8, 6 or 4.
constexpr SymbolSet reef = anyOf(clownfish, starfish, conch);

/// A wild on reel 3 rings only after a pair that was too plain for the re-spin.
std::optional<StopSound> thirdStopSound(const Line& line, bool /*afterRespin*/) {
    // Only the first two symbols are read; the third and the re-spin flag have no influence. A
    // wild on reel 1 or 2 is outside reef, so the test fails and the plain sound is chosen, while
    // a reef pair returns an empty optional and names no sound here. The std::optional around the
    // plain sound is needed, because the conditional operator finds no common type for
    // std::nullopt and a bare StopSound.
    return pairOf(reef).matches(line[0], line[1]) ? std::nullopt : std::optional(StopSound::plain);
}

} // namespace

/// Coral Deep: three wilds whose factors multiply together, and reels that stop on blanks all at once.
MachineDefinition game6() {
    // Two wilds multiply each other, so wild4x and wild2x with a clownfish give 7 × 4 × 2 = 56.
    // Three equal wilds have their own pays, and any mix of three wilds pays 10. In NudgeStops a
    // half number lies between two strip places and the second number is the neighbour to move to:
    // 9.5 lies between wild2x at 9 and conch at 10 and goes to the conch. No listed nudge ends on
    // a wild, and half places left out, such as 1.5, have no nudge. winFrames has one entry for
    // each of the twelve strip places.
    return {
        .name = "game6",
        .cellHeight = 196,
        .stripMap = allReels({wild4x, clownfish, starfish, conch, clownfish, conch, clownfish, starfish, starfish,
                              wild2x, conch, wild3x}),
        .thirdSpinRule = {beside(wilds, anything)},
        .thirdSpinLanding = {.anchor = 385, .matchAbove = 75, .target = ThirdSpinLanding::Target::sameStop},
        .thirdReelTint = twoDrawTint(0xF00000),
        .payTable =
            {
                {threeOf(wild4x), pays(200), Light::red},
                {threeOf(wild2x), pays(50), Light::yellow},
                {threeOf(wild3x), pays(100), Light::yellow},
                {threeOf(clownfish), pays(7), Light::yellow},
                {threeOf(starfish), pays(5), Light::violet},
                {threeOf(conch), pays(3), Light::violet},
                {line(wild4x, wild4x, wild3x), pays(10), Light::green},
                {line(wild4x, wild4x, wild2x), pays(10), Light::cyan},
                {line(wild4x, wild4x, clownfish), pays(112), Light::violet},
                {line(wild4x, wild4x, starfish), pays(80), Light::green},
                {line(wild4x, wild4x, conch), pays(48), Light::cyan},
                {line(wild2x, wild2x, wild3x), pays(10), Light::green},
                {line(wild2x, wild2x, wild4x), pays(10), Light::cyan},
                {line(wild2x, wild2x, clownfish), pays(28), Light::green},
                {line(wild2x, wild2x, starfish), pays(20), Light::violet},
                {line(wild2x, wild2x, conch), pays(12), Light::green},
                {line(wild3x, wild3x, wild4x), pays(10), Light::green},
                {line(wild3x, wild3x, wild2x), pays(10), Light::green},
                {line(wild3x, wild3x, clownfish), pays(63), Light::cyan},
                {line(wild3x, wild3x, starfish), pays(45), Light::violet},
                {line(wild3x, wild3x, conch), pays(27), Light::white},
                {threeOf(wilds), pays(10), Light::white},
                {line(wild4x, clownfish, clownfish), pays(28), Light::pink},
                {line(wild4x, starfish, starfish), pays(20), Light::green},
                {line(wild4x, conch, conch), pays(12), Light::cyan},
                {line(wild4x, wild2x, clownfish), pays(56), Light::pink},
                {line(wild4x, wild2x, starfish), pays(40), Light::green},
                {line(wild4x, wild2x, conch), pays(24), Light::cyan},
                {line(wild4x, wild3x, clownfish), pays(84), Light::pink},
                {line(wild4x, wild3x, starfish), pays(60), Light::green},
                {line(wild4x, wild3x, conch), pays(36), Light::cyan},
                {line(wild4x, reef, reef), pays(8), Light::violet},
                {line(wild2x, clownfish, clownfish), pays(14), Light::pink},
                {line(wild2x, starfish, starfish), pays(10), Light::green},
                {line(wild2x, conch, conch), pays(6), Light::cyan},
                {line(wild2x, wild3x, clownfish), pays(42), Light::pink},
                {line(wild2x, wild3x, starfish), pays(30), Light::green},
                {line(wild2x, wild3x, conch), pays(18), Light::cyan},
                {line(wild2x, reef, reef), pays(4), Light::violet},
                {line(wild3x, clownfish, clownfish), pays(21), Light::pink},
                {line(wild3x, starfish, starfish), pays(15), Light::green},
                {line(wild3x, conch, conch), pays(9), Light::cyan},
                {line(wild3x, reef, reef), pays(6), Light::violet},
                {threeOf(reef), pays(2), Light::violet},
            },
        .chartNotes = {"Some blanks nudge onto the symbol beside them\nA WILD on reel 1 or 2 can re-spin reel 3",
                       "WILDs pay 4× (pearl), 3× (turtle), 2× (seahorse)\nTwo WILDs multiply together"},
        .countUpSteps = COARSE_STEPS,
        .bigStopSymbols = wilds,
        .thirdStopSound = thirdStopSound,
        .winFrames = allReels({0, 1, 2, 3, 4, 5, 6, 7, 8, 9, 10, 11}),
        .winOverlayShown = true,
        .piggyAccrual = false,
        .newMachineBadgeLevel = 85,
        .boostOfferFirst = true,
        .features = {feature<TideStopDraw>(),
                     feature<Nudge>(NudgeStops{{0.5, 1}, {2.5, 2}, {3.5, 3}, {4.5, 4}, {6.5, 7}, {9.5, 10}})},
    };
}

} // namespace quellory
