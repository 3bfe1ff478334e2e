/*
 * Builds the numbered tiles and runs a timer that asks the derived game for the next tile, moves
 * the light there and calls finishedRotating when the steps are used up. The current tile number
 * carries over from step to step and from one run to the next, and the winning multiplier is read
 * from it.
 */
#include "machines/features/TileGame.h"

#include "machines/features/BonusRound.h"
#include "platform/display/TextField.h"

#include <utility>

namespace quellory {
namespace {

constexpr int DARK = 1;
constexpr int LIT = 2;
constexpr int START_USED = 2;

/// The frame of a dark tile's colour: the better the prize, the warmer.
int rankOf(int multiplier) {
    // 10 gives frame 1, 20 gives 2 and 50 gives 3.
    constexpr int good = 20;
    constexpr int best = 50;
    return 1 + (multiplier >= good ? 1 : 0) + (multiplier >= best ? 1 : 0);
}

} // namespace

TileGame::TileGame(Stage& stage, const std::string& symbol, std::string_view tileFamily,
                   std::span<const int> multiArray)
    : Clip(stage, symbol), spinBtn_(child("spinBtn")) {
    for (const int multiplier : multiArray) {
        // The tile is not in the list yet, so the count plus one is its number.
        Clip& clip = child(tileFamily, tileCount() + 1);
        clip.child<TextField>("tileLabel").setText(multiplierLabel(multiplier));
        clip.child("rank").gotoAndStop(rankOf(multiplier));
        tiles_.push_back({&clip, multiplier});
    }
    alpha = 0;
    tween({.alpha = 1, .duration = 250ms});
}

void TileGame::runLight(int steps, Duration firstDelay) {
    spinBtn_.gotoAndStop(START_USED);
    spinBtn_.enabled = false;
    animateLightTimer_ = repeat(
        steps, firstDelay,
        [this] {
            moveLightTo(animateLight());
            animateLightTimer_.lengthenDelay(1ms);
        },
        [this] {
            // The winning tile throbs twice.
            tile(currentMcNo_).clip->tween({.scale = 1.15, .duration = 200ms, .repeat = 3, .yoyo = true});
            finishedRotating();
        });
}

void TileGame::moveLightTo(int number) {
    const int prevMcNo = std::exchange(currentMcNo_, number);
    // Darkened first, so a light that stays on the same tile ends up lit.
    tile(prevMcNo).clip->gotoAndStop(DARK);
    tile(currentMcNo_).clip->gotoAndStop(LIT);
}

} // namespace quellory
