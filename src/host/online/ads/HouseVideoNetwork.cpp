/*
 * Plays house ads for the video network and reports each one's end, with its placement, to the
 * handler set by `onAdFinished`. `play` checks `isReady` itself, so a call at the wrong time does
 * nothing and reports nothing.
 */
#include "host/online/ads/HouseVideoNetwork.h"

namespace quellory {

bool HouseVideoNetwork::create(const std::string& /*appId*/, const std::vector<std::string>& /*placements*/) {
    events_.record("ad", "createVideoNetwork");
    return true;
}

void HouseVideoNetwork::load(const std::string& placement) {
    if (placement == rewardedPlacement_ && !rewardedLoaded_) {
        events_.record("ad", "loadRewarded");
        rewardedLoaded_ = true;
    }
}

bool HouseVideoNetwork::isReady(const std::string& placement) const {
    return !ads_.isCovering() && (placement != rewardedPlacement_ || rewardedLoaded_);
}

void HouseVideoNetwork::play(const std::string& placement) {
    if (!isReady(placement)) {
        return;
    }
    // Runs when the ad closes, long after `play` has returned, so it holds its own copy of the
    // placement. The handler is looked up only then.
    const auto announceEnd = [this, placement](bool completed) {
        if (onAdFinished_) {
            onAdFinished_(placement, completed);
        }
    };
    if (placement == rewardedPlacement_) {
        rewardedLoaded_ = false;
        events_.record("ad", "showRewarded");
        ads_.showRewarded(announceEnd);
    } else {
        events_.record("ad", "showInterstitial");
        ads_.showInterstitial(announceEnd);
    }
}

} // namespace quellory
