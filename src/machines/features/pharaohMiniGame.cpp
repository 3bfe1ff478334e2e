/*
 * Runs up to three tries on the shared board: each start spends one, and the end of the light's
 * run either offers a choice or, with none left, reports the prize after a pause. Declining goes
 * back through startSpin just as the start button does, while accepting and the last try both end
 * in openPop.
 */
#include "machines/features/pharaohMiniGame.h"

#include "machines/features/BonusRound.h"

namespace quellory {
namespace {

constexpr int FEWEST_JUMPS = 61;

} // namespace

pharaohMiniGame::pharaohMiniGame(Stage& stage, OnResult openPharaohPop)
    : TileGame(stage, "pharaohMiniGame", "pharaoh", multiArray), openPharaohPop_(std::move(openPharaohPop)),
      acceptBtn_(child("acceptBtn")), declineBtn_(child("declineBtn")), tryLeft_(child<TextField>("tryLeft")),
      advice_(child<TextField>("advice")), zeusSoundChannel_(*this) {
    spinBtn().onTap([this] { startSpin(); });
    declineBtn_.onTap([this] { startSpin(); });
    acceptBtn_.onTap([this] { openPop(); });
    showChoice(false);
    tryLeft_.setText(std::to_string(maxTry_));
    advice_.setText("The lit stone multiplies your bet");
    onAddedToStage([this] { zeusSoundChannel_.loop("pharaohBg"); });
    onRemovedFromStage([this] { zeusSoundChannel_.stop(); });
}

void pharaohMiniGame::startSpin() {
    // Counted down before use, so the three starts show 2, 1 and 0, and 0 marks the run whose
    // result stands.
    tryLeft_.setText(std::to_string(--maxTry_));
    advice_.setText(maxTry_ == 0 ? "Last try: this stone is yours" : "Where will the light rest?");
    showChoice(false);
    // With 21 stones this gives 61 to 81 jumps.
    runLight(FEWEST_JUMPS + stage().random().below(tileCount()), 20ms);
}

int pharaohMiniGame::animateLight() {
    stage().playSound("pharaohHit");
    // The draw may name the stone already lit.
    return 1 + stage().random().below(tileCount());
}

void pharaohMiniGame::finishedRotating() {
    const std::string won = multiplierLabel(litMultiplier());
    if (maxTry_ == 0) {
        advice_.setText("You win " + won + " your bet!");
        after(RESULT_PAUSE, [this] { openPop(); });
    } else {
        advice_.setText("Take it, or give it up and try again?");
        acceptBtn_.child<TextField>("acceptText").setText("TAKE " + won);
        showChoice(true);
    }
    stage().playSound("pharaohWin");
}

void pharaohMiniGame::openPop() {
    // Both are disabled before the callback, so a second tap can't report the prize again.
    acceptBtn_.enabled = false;
    declineBtn_.enabled = false;
    openPharaohPop_(litMultiplier());
}

void pharaohMiniGame::showChoice(bool shown) {
    acceptBtn_.visible = shown;
    declineBtn_.visible = shown;
    spinBtn().visible = !shown;
}

} // namespace quellory
