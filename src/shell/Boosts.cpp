/*
 * Runs two one-second countdowns, one for doubled wins and one for a doubled level multiplier, and
 * shows them on the machine last handed to `setLastMachinePlayed`. The first ticks on the main
 * object and writes to the run state, so it goes on with no machine showing. The second needs a
 * machine to start. Starting either again refills its time and leaves a running timer alone.
 */
#include "shell/Boosts.h"

#include "platform/display/TextField.h"

namespace quellory {
namespace {

constexpr std::chrono::seconds DOUBLE_WIN_TIME = 60s;
constexpr std::chrono::seconds LEVEL_BOOST_TIME = 180s;

constexpr double OFF_STAGE_X = 1000;
constexpr double VIDEO_BUTTON_X = 8.2;
constexpr Point COUNTDOWN_PLACE{14, 633.3};
constexpr Point BADGE_ARRIVAL{124, 14};
constexpr Point BADGE_PLACE{123.5, 14};

} // namespace

void Boosts::setLastMachinePlayed(Screen& screen) {
    auto* machine = dynamic_cast<MachineScreen*>(&screen);
    // Any other screen empties the reference, so the win countdown then goes on without touching a
    // display.
    lastMachinePlayed_ = machine != nullptr ? Ref(*machine) : Ref<MachineScreen>();
}

void Boosts::startDoubleWin() {
    run_.doubleTimerActive = true;
    doubleTimeLeft_ = DOUBLE_WIN_TIME;
    if (lastMachinePlayed_) {
        const auto displays = lastMachinePlayed_->boostDisplays();
        displays.doubleTimeLeftText.moveTo(COUNTDOWN_PLACE);
        displays.light4.visible = false;
        displays.videoBtn.x = OFF_STAGE_X;
    }
    // A second start with 20 seconds left goes back to 60 on the same timer, so the count still
    // falls by one a second.
    if (!doubleCountTimer_.running()) {
        doubleCountTimer_ = main_.every(1s, [this] { countDoubleWin(); });
    }
}

void Boosts::countDoubleWin() {
    // The decrement comes first: the tick that takes 1 to 0 ends the boost. The run state is
    // settled before the machine is looked for, since doubled wins must end even when none is
    // showing.
    const bool over = --doubleTimeLeft_ == 0s;
    if (over) {
        run_.doubleTimerActive = false;
        doubleCountTimer_.stop();
    }
    if (!lastMachinePlayed_) {
        return;
    }
    const auto displays = lastMachinePlayed_->boostDisplays();
    displays.doubleTimeLeftText.setText(std::to_string(doubleTimeLeft_.count()) + " Sec");
    if (over) {
        displays.doubleTimeLeftText.x = OFF_STAGE_X;
        displays.videoBtn.x = VIDEO_BUTTON_X;
        displays.light4.visible = true;
    }
}

void Boosts::startLevelBoost() {
    if (!lastMachinePlayed_) {
        return;
    }
    twoXTimeLeft_ = LEVEL_BOOST_TIME;
    lastMachinePlayed_->boostDisplays().twoXMc.moveTo(BADGE_ARRIVAL);
    lastMachinePlayed_->setLevelMultiplier(2);
    if (!level2xTimer_.running()) {
        // The machine owns the timer, so no tick can come after it has gone.
        level2xTimer_ = lastMachinePlayed_->every(1s, [this] { countLevelBoost(); });
    }
}

void Boosts::countLevelBoost() {
    MachineScreen& machine = *lastMachinePlayed_;
    DisplayObject& twoXMc = machine.boostDisplays().twoXMc;
    // The badge arrives at x 124 and the first tick settles it at 123.5; later ticks leave it
    // there.
    twoXMc.moveTo(BADGE_PLACE);
    if (--twoXTimeLeft_ == 0s) {
        level2xTimer_.stop();
        twoXMc.x = OFF_STAGE_X;
        machine.setLevelMultiplier(1);
        machine.openLevelBoost();
    }
}

} // namespace quellory
