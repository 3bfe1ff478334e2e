/*
 * Switches the badge between counting down and ready. Without a saved lastPlayed it starts ready;
 * otherwise a timer asks the clock once a second whether the bonus is due. Collecting restarts the
 * clock before the countdown begins again, then tells the owner.
 */
#include "shell/bonuses/hourlyBonusMc.h"

#include "platform/display/Stage.h"
#include "platform/display/TextField.h"

namespace quellory {

hourlyBonusMc::hourlyBonusMc(Stage& stage, Profile& profile, std::function<void(Point)> onCollected)
    : Clip(stage, "hourlyBonusMc", {{"amount", HOURLY_BONUS.digits()}}), clock_(profile),
      onCollected_(std::move(onCollected)), bonusTimeLeft_(child<TextField>("bonusTimeLeft")) {
    child("collectBtn").onTap([this] { collectHourlyBonus(); });
    if (profile.lastPlayed.get()) {
        calculateTimeLeft();
    } else {
        showReady();
    }
}

void hourlyBonusMc::calculateTimeLeft() {
    gotoAndStop("counting");
    // Hidden until the first tick, a second later, has either a time to show or a bonus that is
    // due.
    visible = false;
    timerLeft_ = every(1s, [this] { showTimeLeft(); });
}

void hourlyBonusMc::showTimeLeft() {
    visible = true;
    if (clock_.isDue(stage().now())) {
        timerLeft_.stop();
        showReady();
    } else {
        bonusTimeLeft_.setText(clock_.timeLeftText(stage().now()));
    }
}

void hourlyBonusMc::showReady() {
    gotoAndStop("ready");
    bounceHourlyBonusMc();
}

void hourlyBonusMc::bounceHourlyBonusMc() {
    tween({.scale = 1.1, .duration = 500ms, .ease = ease::backOut});
    // Starts 500 ms after the growth has ended, and its end at 1.5 s begins the next bounce.
    tween({.scale = 1, .duration = 500ms, .delay = 1s, .ease = ease::bounceOut, .onComplete = [this] {
               bounceHourlyBonusMc();
           }});
}

void hourlyBonusMc::collectHourlyBonus() {
    // A tap can come in mid-bounce, so the loop is stopped and the size put back.
    stopTweens();
    setScale(1);
    clock_.restart(stage().now());
    calculateTimeLeft();
    onCollected_(position());
}

} // namespace quellory
