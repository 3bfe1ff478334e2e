/*
 * Defines one machine whose pays come from two multipliers laid over a table of base pays: wilds,
 * and a galaxy that stands on reel 3 alone. Two features work on the stops themselves, one
 * steering reels and one nudging them from a blank to a neighbouring symbol. Strip, ids, win
 * frames and both lists of stops all count positions along the same fifteen-place strip, so they
 * have to change together.
 */
#include "machines/Definitions.h"

#include "machines/features/Nudge.h"
#include "machines/features/ReelSteering.h"

namespace quellory {
namespace {

// Each id is the position, counted from 0, at which its symbol first stands in the strip. The
// missing numbers are places where a bar is repeated. 11 holds a bar1 on reels 1 and 2, and the
// galaxy takes that place on reel 3.
enum : SymbolId {
    wild = 0,
    bar3 = 1,
    bar2 = 2,
    bar1 = 3,
    rocket = 7,
    planet = 10,
    galaxy = 11,
    star = 13,
    astronaut = 14
};
// Mixed bars have a base pay of 0.5, which gives 1.5 with one wild and 100 with the galaxy. Equal
// bars fit this set too, but their better-paid rows stand higher in the table.
constexpr SymbolSet bars = anyOf(bar1, bar2, bar3);

} // namespace

/// Comet Chase: the largest pays in the game, behind reels that are often steered onto blanks.
MachineDefinition game9() {
    // One wild multiplies a base pay by 3, two by 9, and the galaxy by 200. The rocket's 25 thus
    // becomes 75, 225 and 5000, and 25 × 3 × 200 = 15000 with one wild and the galaxy. Two stars
    // beside the galaxy build on the pay for two stars, 1 × 200, not on the 2 for three. Two wilds
    // with the galaxy have a pay of their own, 450. The products are written out, so a new base
    // pay means changing its whole family of rows.
    return {
        .name = "game9",
        .stripMap = allReels({wild, bar3, bar2, bar1, bar3, bar1, bar3, rocket, bar2, bar2, planet, bar1, bar1, star,
                              astronaut})
                        .butOnReel(3, 11, galaxy),
        .thirdSpinRule = {pairOf(anyOf(wild, rocket)), beside(wild, anyOf(rocket, astronaut))},
        .thirdSpinLanding = {.anchor = 385, .matchAbove = 75, .target = ThirdSpinLanding::Target::sameStop},
        .thirdReelTint = twoDrawTint(0xF00000),
        .payTable =
            {
                {threeOf(wild), pays(100), Light::red},
                {threeOf(rocket), pays(25), Light::yellow},
                {threeOf(astronaut), pays(20), Light::yellow},
                {threeOf(planet), pays(10), Light::yellow},
                {threeOf(bar3), pays(5), Light::yellow},
                {threeOf(bar2), pays(3), Light::violet},
                {threeOf(bar1), pays(2), Light::violet},
                {threeOf(star), pays(2), Light::violet},
                {line(wild, wild, galaxy), pays(450), Light::white},
                {line(wild, wild, rocket), pays(225), Light::white},
                {line(wild, wild, astronaut), pays(180), Light::white},
                {line(wild, wild, planet), pays(90), Light::white},
                {line(wild, wild, bar3), pays(45), Light::violet},
                {line(wild, wild, bar2), pays(27), Light::green},
                {line(wild, wild, bar1), pays(18), Light::cyan},
                {line(wild, wild, star), pays(18), Light::cyan},
                {line(wild, rocket, rocket), pays(75), Light::white},
                {line(wild, astronaut, astronaut), pays(60), Light::white},
                {line(wild, planet, planet), pays(30), Light::white},
                {line(wild, bar3, bar3), pays(15), Light::pink},
                {line(wild, bar2, bar2), pays(9), Light::green},
                {line(wild, bar1, bar1), pays(6), Light::cyan},
                {line(wild, star, star), pays(6), Light::cyan},
                {line(wild, rocket, galaxy), pays(15000), Light::white},
                {line(wild, astronaut, galaxy), pays(12000), Light::white},
                {line(wild, planet, galaxy), pays(6000), Light::white},
                {line(wild, bar3, galaxy), pays(3000), Light::pink},
                {line(wild, bar2, galaxy), pays(1800), Light::green},
                {line(wild, bar1, galaxy), pays(1200), Light::cyan},
                {line(wild, star, galaxy), pays(1200), Light::cyan},
                {line(wild, star, anything), pays(3), Light::white, Pulse::matchingReels},
                {line(wild, bars, bars), pays(1.5), Light::violet},
                {line(rocket, rocket, galaxy), pays(5000), Light::white},
                {line(astronaut, astronaut, galaxy), pays(4000), Light::white},
                {line(planet, planet, galaxy), pays(2000), Light::white},
                {line(bar3, bar3, galaxy), pays(1000), Light::pink},
                {line(bar2, bar2, galaxy), pays(600), Light::green},
                {line(bar1, bar1, galaxy), pays(400), Light::cyan},
                {line(star, star, galaxy), pays(200), Light::cyan},
                {line(bars, bars, galaxy), pays(100), Light::violet},
                {line(star, anything, galaxy), pays(100), Light::white, Pulse::matchingReels},
                {threeOf(bars), pays(0.5), Light::violet},
                {twoOf(star), pays(1), Light::cyan, Pulse::matchingReels},
                {oneOf(star), pays(0.5), Light::white, Pulse::matchingReels},
            },
        .chartNotes =
            {"One WILD pays 3×, two WILDs 9×\nSome blanks nudge onto the symbol beside them",
             "×200 on reel 3 multiplies what reels 1 and 2 show\nBeside one WILD it pays 600× three of a kind"},
        .countUpSteps = COARSE_STEPS,
        .bigStopSymbols = anyOf(wild, galaxy),
        // On reels 1 and 2 one win frame serves two different symbols, so the frames are only a glow.
        .highlight = {.blinkFade = 400ms, .beeps = 12, .clearsShadeEachBeep = false, .showsSymbol = false},
        .winFrames = allReels({0, 1, 2, 3, 4, 5, 6, 7, 8, 9, 5, 11, 12, 13, 14}).butOnReel(3, 10, 10),
        .reelLightSweep = ReelLightSweep{.period = 1500ms, .reversed = true},
        .newMachineBadgeLevel = 85,
        .boostOfferFirst = true,
        .features = {feature<ReelSteering>(Steering{
                         .chance = 0.5, .eachReelAlone = true, .setSymbolArray = {1.5, 5.5, 6.5, 8.5, 9.5, 11.5, 0.5}}),
                     feature<Nudge>(NudgeStops{{0.5, 1}, {2.5, 2}, {3.5, 3}, {4.5, 4}, {7.5, 8}, {11.5, 12}})},
    };
}

} // namespace quellory
