/*
 * Draws, when a win is evaluated, whether it earns another go, and acts on it only once the win
 * has been counted. Then the spin is prolonged, the symbols shiver, and goCrazy clears them and
 * turns the reels. The flag shouldShiver_ carries the draw from evaluated to countUpEnded.
 */
#include "machines/features/CrazyRespin.h"

#include "engine/slotMachine.h"

#include <utility>

namespace quellory {
namespace {

constexpr double SHIVER_DISTANCE = 15;
constexpr Duration SHIVER_DELAY = 100ms;
constexpr Duration SHAKE_TIME = 300ms;
constexpr int SHAKES = 10;
constexpr Duration RETURN_TIME = 200ms;

} // namespace

void CrazyRespin::evaluated(SpinResult& result, const Action& proceed) {
    const int shakeRandom = result.outcome.pay.repeatChance;
    // A chance of 30 is met by a draw of 30 or less; a chance of 0 draws nothing.
    shouldShiver_ = shakeRandom > 0 && machine_.cabinet().random().roundedUpTo(100) <= shakeRandom;
    if (shouldShiver_) {
        result.firstTune = "crazyPayout";
    }
    proceed();
}

// A spin's own win is always the next thing counted, so this is the end of the win that drew.
void CrazyRespin::countUpEnded() {
    // Cleared as it is read, so one draw gives one extra turn.
    if (std::exchange(shouldShiver_, false)) {
        machine_.prolongSpin();
        shiverTween();
    }
}

void CrazyRespin::shiverTween() {
    machine_.presentation().holdStill();
    // 100 ms of delay and ten shakes of 300 ms make 3100 ms. The return adds 200 ms, so goCrazy
    // runs after 3300 ms.
    const Duration shaking = SHIVER_DELAY + SHAKES * SHAKE_TIME;
    for (const Reel& reel : machine_.reels()) {
        // The outer symbols dip while the middle one rises.
        const double away = reel.number == 2 ? -SHIVER_DISTANCE : SHIVER_DISTANCE;
        Clip& symbol = machine_.presentation().animation(reel.number);
        symbol.tween({.y = PAY_LINE_Y + away,
                      .duration = SHAKE_TIME,
                      .delay = SHIVER_DELAY,
                      .ease = ease::expoInOut,
                      .repeat = SHAKES - 1});
        // Waits for the last shake, so that the two tweens do not move the same symbol at once.
        symbol.tween({.y = PAY_LINE_Y, .duration = RETURN_TIME, .delay = shaking, .ease = ease::expoInOut});
    }
    machine_.after(shaking + RETURN_TIME, [this] { goCrazy(); });
    machine_.stage().playSound("crazySound");
}

void CrazyRespin::goCrazy() {
    machine_.presentation().clear();
    machine_.reels().turnOnceAround("spinSoundCrazy");
}

} // namespace quellory
