/*
 * Sends the light round the ring tile by tile and, after a pause, reports the multiplier where it
 * stopped.
 */
#include "machines/features/zeusMiniGame.h"

#include "platform/display/Stage.h"

namespace quellory {
namespace {

constexpr int FULL_LAPS = 6;
constexpr Duration SOUND_AGAIN_AFTER = 3500ms;

} // namespace

zeusMiniGame::zeusMiniGame(Stage& stage, OnResult openZeusPop)
    : TileGame(stage, "zeusMiniGame", "zeusMini", multiArray), openZeusPop_(std::move(openZeusPop)) {
    spinBtn().onTap([this] { startSpin(); });
}

void zeusMiniGame::startSpin() {
    // With 12 tiles this is 73 to 84 steps; from tile 2 they end on tile 3 round to tile 2, so
    // each tile can win.
    runLight(FULL_LAPS * tileCount() + 1 + stage().random().below(tileCount()), 10ms);
    const auto zeusSound = [this] { stage().playSound("zeusMiniSound"); };
    zeusSound();
    after(SOUND_AGAIN_AFTER, zeusSound);
}

void zeusMiniGame::finishedRotating() {
    after(RESULT_PAUSE, [this] { openZeusPop_(litMultiplier()); });
}

} // namespace quellory
