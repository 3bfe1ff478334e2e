/*
 * Adds up experience points, turns them into levels and shows both on the level bar. Points and
 * level live in the profile, while diamondRequired_ holds the threshold they are tested against.
 * updateLevel() makes the test after each grant: a gain sets shouldOpenLevelUpPage_ and flashes
 * the bar, and otherwise the bar just moves on. The pop-up waits until openLevelUpMsg() is called,
 * and its reward goes through the win count-up or a video.
 */
#include "engine/parts/Experience.h"

#include "common/RewardCodes.h"
#include "engine/parts/levelUpMsg.h"

#include <utility>

namespace quellory {
namespace {

constexpr Tint WHITE = Tint::full(0xFFFFFF);
constexpr Tint GLOW = Tint::full(0x0FFFFF);

} // namespace

Experience::Experience(const Cabinet& cabinet, WinCountUp& countUp)
    : cabinet_(cabinet), countUp_(countUp), display_(cabinet.screen) {
    Profile& profile = cabinet.profile();
    if (points() < 1) {
        profile.diamond.save(0);
    }
    if (profile.levelNumber.valueOr(0) < 1) {
        profile.levelNumber.save(1);
    }
    diamondRequired_ = pointsRequired(level());
    display_.showLevel(level());
    updateLevel(false);
}

void Experience::updateDiamond(int points) {
    cabinet_.profile().diamond.save(this->points() + points * levelMultiplier);
    updateLevel(true);
}

void Experience::openLevelUpMsg() {
    // Reading the flag also clears it, so one gain opens one pop-up.
    if (!std::exchange(shouldOpenLevelUpPage_, false)) {
        return;
    }
    auto& popUp = cabinet_.screen.add<levelUpMsg>(level(), cabinet_.definition.newMachineBadgeLevel);
    popUp.child("okBtn").onTap([this, &popUp] { closeLevelUpMsg(popUp); });
    popUp.child("levelWatchBtn").onTap([this, &popUp] { showVideo(popUp); });
}

void Experience::openLevelBoost() {
    if (lvl2x_) {
        return;
    }
    lvl2x_ = cabinet_.screen.add<Clip>("level2xPopUp");
    lvl2x_->child("okBtn").onTap([this] { closeLevelBoost(); });
    lvl2x_->child("levelWatch").onTap([this] {
        cabinet_.prntMain.displayIncentivizedAd(0, LEVEL_BOOST_REWARD_CODE, cabinet_.screen);
        closeLevelBoost();
    });
}

void Experience::offerFirstLevelBoost() {
    // The flag belongs to the shell's run, so another Experience in the same run does not repeat
    // the offer.
    if (!std::exchange(cabinet_.prntMain.run().firstLevelBoost, true)) {
        openLevelBoost();
    }
}

void Experience::closeLevelUpMsg(levelUpMsg& popUp) {
    popUp.remove();
    countUp_.add({popUp.reward});
}

void Experience::showVideo(levelUpMsg& popUp) {
    popUp.remove();
    if (!cabinet_.prntMain.displayIncentivizedAd(popUp.reward, popUp.videoReward(), cabinet_.screen)) {
        // The pop-up is gone, so without a video this is the only way left to its reward.
        countUp_.addByCoin(popUp.reward);
    }
}

void Experience::updateLevel(bool animate) {
    // The surplus carries over: 130 points against 100 leave 30 on the next level. One call gains
    // one level at most.
    if (points() >= diamondRequired_) {
        cabinet_.profile().diamond.set(points() - diamondRequired_);
        cabinet_.profile().levelNumber.save(level() + 1);
        shouldOpenLevelUpPage_ = true;
    }
    // The flag stays set until the pop-up opens, so updates before then flash the bar again.
    if (shouldOpenLevelUpPage_) {
        flashBar(animate);
        return;
    }
    showProgress(animate);
    if (animate) {
        display_.levelBar.tween({.tint = GLOW, .duration = 1s});
        display_.levelBar.tween({.tint = Tint{}, .duration = 100ms, .delay = 1s});
    }
}

void Experience::flashBar(bool animate) {
    // A progress tween still running would pull the mask away from full width.
    display_.levelMask.stopTweens();
    display_.levelMask.scaleX = 1;
    DisplayObject& bar = display_.levelBar;
    bar.tween({.tint = WHITE, .duration = 1s, .overwrite = true});
    bar.tween({.tint = Tint{}, .duration = 100ms, .delay = 1s});
    // Eight passes of 300 ms from 1,100 ms on end at 3,500 ms, just when the timer below fires.
    bar.tween({.tint = GLOW, .duration = 300ms, .delay = 1100ms, .repeat = 7, .yoyo = true});
    // A timer, because the next spin's glow may take the tint over before the flashing is done.
    bar.after(3500ms, [this, animate] {
        display_.levelBar.tween({.tint = Tint{}, .duration = 100ms});
        showProgress(animate);
    });
}

void Experience::showProgress(bool animate) {
    display_.showLevel(level());
    const double share = barShare(points(), diamondRequired_);
    if (animate) {
        display_.levelMask.tween({.scaleX = share, .duration = 3s, .ease = ease::strongOut});
    } else {
        display_.levelMask.scaleX = share;
    }
    diamondRequired_ = pointsRequired(level());
}

} // namespace quellory
