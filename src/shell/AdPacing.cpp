/*
 * Decides from play time, leaderboard closings and box picks when an interstitial is loaded and
 * when it is shown, so that loading is asked for ahead of showing. Two timers, a toggle and a
 * counter carry the state between calls.
 */
#include "shell/AdPacing.h"

namespace quellory {
namespace {

constexpr Duration PLAY_BEFORE_PRELOAD = 3min;
constexpr Duration PLAY_BEFORE_INTERSTITIAL = 4min;

} // namespace

void AdPacing::machineOpening() {
    if (!gamePlayLoadingTimer_.running()) {
        gamePlayLoadingTimer_ = main_.after(PLAY_BEFORE_PRELOAD, [this] { adSelector_.loadInterAds(); });
    }
    if (!gamePlayTimer_.running()) {
        gamePlayTimer_ = main_.after(PLAY_BEFORE_INTERSTITIAL, [this] { fiveMinutesOver_ = true; });
    }
    // Clears what an earlier visit left. A timer still running can set it again: with 3 of its 4
    // minutes gone, this visit has the flag after 1 minute.
    fiveMinutesOver_ = false;
}

void AdPacing::machineLeft() {
    adSelector_.removeBannerAds();
    if (fiveMinutesOver_) {
        adSelector_.showInterAds();
    }
}

void AdPacing::lobbyBuilt() {
    mini_ = 0;
    adSelector_.loadInterAds();
}

void AdPacing::leaderBoardClosed() {
    if (leaderAds_) {
        adSelector_.showInterAds();
    } else {
        adSelector_.loadInterAds();
    }
    // Starts false, so the first closing loads, the second shows and the third loads again.
    leaderAds_ = !leaderAds_;
}

void AdPacing::adForMini(bool flag) {
    ++mini_;
    if (mini_ == 1) {
        adSelector_.loadInterAds();
        adSelector_.hideBanner();
    } else if (mini_ == 2 && flag) {
        adSelector_.showInterAds();
        mini_ = 0;
        adSelector_.unHideBanner();
    }
}

} // namespace quellory
