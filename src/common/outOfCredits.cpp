/*
 * Shows the time left until the refill and swaps the OK button for the collect button when it is
 * due. A one-second timer refreshes the view, and every button removes the pop-up.
 */
#include "common/outOfCredits.h"

#include "platform/display/Stage.h"
#include "platform/display/TextField.h"

namespace quellory {
namespace {

constexpr Credits VIDEO_REFILL = 10'000;

} // namespace

outOfCredits::outOfCredits(Stage& stage, Shell& shell, Screen& screen, std::function<void(Credits)> onRefill)
    : Clip(stage, "outOfCredits", {{"refill", HOURLY_BONUS.digits()}, {"videoRefill", VIDEO_REFILL.digits()}}),
      clock_(shell.landscapeSharedObject()), bonusTimeLeft_(child<TextField>("bonusTimeLeft")),
      collectBtn_(child("collectBtn")), okBtn_(child("okBtn")), timerLeft_(every(1s, [this] { showTimeLeft(); })) {
    okBtn_.onTap([this] { remove(); });
    collectBtn_.onTap([this, &shell, onRefill = std::move(onRefill)] {
        onRefill(HOURLY_BONUS);
        // Collecting restarts the shared hour, so the lobby's bonus waits as well.
        shell.setTimeLeftForBonus();
        remove();
    });
    child("noCreditWatch").onTap([this, &shell, &screen] {
        // The return value is not used, so the pop-up closes even if no video plays.
        shell.displayIncentivizedAd(0, VIDEO_REFILL, screen);
        remove();
    });
    // Fills the display now instead of a second later.
    showTimeLeft();
}

void outOfCredits::showTimeLeft() {
    const bool due = clock_.isDue(stage().now());
    bonusTimeLeft_.setText(clock_.timeLeftText(stage().now()));
    child<TextField>("refillReady").visible = collectBtn_.visible = due;
    child<TextField>("refillComing").visible = okBtn_.visible = !due;
    // Once due, it stays due until the hour restarts, so ticking can end.
    if (due) {
        timerLeft_.stop();
    }
}

} // namespace quellory
