/*
 * Holds back a win while a fourth reel turns, then multiplies the amount and lets the evaluation
 * go on. evaluated passes a zero result straight through; otherwise moveReel4 turns the drum for
 * two seconds and settle draws the rest and changes the result. proceed runs only after the last
 * short tween, so whatever follows it sees the multiplied amount.
 */
#include "engine/reference/MultiplierReel.h"

#include "engine/parts/CabinetLights.h"
#include "engine/slotMachine.h"

namespace quellory {
namespace {

constexpr double CELL_HEIGHT = 110;
constexpr double FIRST_REST_Y = 428.65;
constexpr int CELLS_TURNED = 16;
constexpr double MEDALLION_SCALE = 0.72;

/// The multiplier at each rest, half a cell apart. The gaps between the medallions leave a win as it is.
constexpr int MULTIPLY_THIS[] = {2, 1, 25, 1, 10, 1, 5};

} // namespace

MultiplierReel::MultiplierReel(slotMachine& machine)
    : random_(machine.cabinet().random()), drum_(machine.child("extraReels").add<Clip>("multiplierReel"), 4) {
    // The strip moves down from one rest to the next, so its medallions hang in the opposite order.
    std::vector<std::string> medallions;
    // Steps over the gaps and inserts at the front, which gives the order 5, 10, 25, 2.
    for (std::size_t rest = 0; rest < std::size(MULTIPLY_THIS); rest += 2) {
        const std::string picture = "reel/times" + std::to_string(MULTIPLY_THIS[rest]);
        medallions.insert(medallions.begin(), machine.cabinet().definition.picture(picture));
    }
    // With four medallions this is 428.65 + 3 * 110 = 758.65, the strip position that brings the
    // first in the list, 5, to the pay line.
    const double lastRestY = FIRST_REST_Y + static_cast<double>(medallions.size() - 1) * CELL_HEIGHT;
    drum_.fill(medallions, PAY_LINE_Y - lastRestY, CELL_HEIGHT, MEDALLION_SCALE);
    drum_.strip.y = FIRST_REST_Y;

    const Clip& band = machine.child("reelAnim").add<Clip>("multiplierReelLight");
    startSweep(band.child<DisplayObject>("reelLight4"), band.child<DisplayObject>("masker4"),
               {.period = 1500ms, .toY = 108, .reversed = true});
}

void MultiplierReel::evaluated(SpinResult& result, const Action& proceed) {
    if (result.amount == 0) {
        proceed();
    } else {
        moveReel4(result, proceed);
    }
}

void MultiplierReel::moveReel4(SpinResult& result, const Action& proceed) {
    drum_.show(true, true);
    // proceed is copied into the callback but result is held by reference, so the caller must keep
    // it alive until proceed runs.
    drum_.move(CELLS_TURNED * CELL_HEIGHT + Drum::OVERSHOOT, 2s, [this, &result, proceed] { settle(result, proceed); });
}

void MultiplierReel::settle(SpinResult& result, const Action& proceed) {
    const int rest = random_.below(std::size(MULTIPLY_THIS));
    result.amount = result.amount * MULTIPLY_THIS[rest];

    // Rest 2 gives 25 at 428.65 + 110 = 538.65; rest 1 is a gap, 55 above the first position, and
    // multiplies by 1.
    const double restY = FIRST_REST_Y + rest * CELL_HEIGHT / 2;
    drum_.show(true, false);
    drum_.strip.y = restY + Drum::OVERSHOOT;
    drum_.strip.tween({.y = restY, .duration = 100ms, .onComplete = proceed});
}

} // namespace quellory
