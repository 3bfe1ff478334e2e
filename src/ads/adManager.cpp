/*
 * Passes ad requests on to a banner and a video network. Coming on the stage picks one of two ad
 * accounts and sets up the networks that the profile's ad status permits, with one later try if
 * the status is undecided. The ready flags set there and the status, read afresh at each request,
 * decide whether a banner or an interstitial goes out. Rewarded videos need the video network
 * alone, and their outcome returns through a callback to the listener.
 */
#include "ads/adManager.h"

#include "platform/display/Stage.h"

namespace quellory {
namespace {

/// On a first start the gate is still being looked up; it gets this long, once.
constexpr Duration WAIT_FOR_GATE = 5s;

} // namespace

adManager::adManager(Stage& stage, const Services& services, Profile& profile, AdListener& prntMain)
    : DisplayObject(stage, "adManager"), ids_(services.settings), bannerNetwork_(services.bannerNetwork),
      videoNetwork_(services.videoNetwork), profile_(profile), prntMain_(prntMain) {
    onAddedToStage([this] { setUp(); });
}

void adManager::setUp() {
    // Picked before the networks are set up, because the banner id and the interstitial id both
    // depend on it.
    selectedPerson_ = stage().random().evenChance() ? Person::ferrin : Person::tolvo;
    if (!setUpNetworks()) {
        after(WAIT_FOR_GATE, [this] { setUpNetworks(); });
    }
}

bool adManager::setUpNetworks() {
    if (allowsAllAds()) {
        // The banner network comes first, since loadInterAds() does nothing until
        // bannerNetworkReady_ is set.
        setUpBannerNetwork();
        setUpVideoNetwork();
        loadInterAds();
        return true;
    }
    // This status still permits rewarded videos, so the video network is set up and the banner
    // network is not.
    if (profile_.adStatus.get() == "noAd") {
        setUpVideoNetwork();
        return true;
    }
    return false;
}

void adManager::setUpBannerNetwork() {
    bannerNetworkReady_ = bannerNetwork_.isSupported();
    if (bannerNetworkReady_) {
        bannerNetwork_.initialise(selectedPerson_ == Person::ferrin ? ids_.ferrinBannerId : ids_.tolvoBannerId);
    }
}

void adManager::setUpVideoNetwork() {
    videoNetworkReady_ = videoNetwork_.create(
        ids_.videoAppId, {ids_.rewardedPlacement, ids_.interstitialPlacement, ids_.sparePlacement});
    if (!videoNetworkReady_) {
        return;
    }
    videoNetwork_.load(ids_.rewardedPlacement);
    // The callback tests its Ref first, so a report that finds it empty is dropped.
    videoNetwork_.onAdFinished([self = Ref(*this)](const std::string& placement, bool completed) {
        if (self) {
            self->onAdFinished(placement, completed);
        }
    });
    videoNetwork_.setGlobalSettings({.orientation = VideoNetwork::Orientation::autoRotate});
}

bool adManager::allowsAllAds() const {
    return profile_.adStatus.get() == "yesAd";
}

void adManager::showBannerAds() {
    if (usesBannerNetwork()) {
        bannerNetwork_.showBanner();
    }
}

void adManager::removeBannerAds() {
    if (usesBannerNetwork()) {
        bannerNetwork_.destroyBanner();
    }
}

void adManager::hideBanner() {
    if (usesBannerNetwork()) {
        bannerNetwork_.setBannerVisible(false);
    }
}

void adManager::unHideBanner() {
    if (usesBannerNetwork()) {
        bannerNetwork_.setBannerVisible(true);
    }
}

void adManager::loadInterAds() {
    if (usesBannerNetwork()) {
        bannerNetwork_.loadInterstitial(selectedPerson_ == Person::ferrin ? ids_.ferrinInterId : ids_.tolvoInterId);
    }
}

void adManager::showInterAds() {
    // A video interstitial is preferred, and the banner network steps in when none is ready. With
    // "noAd" both conditions fail and nothing is shown.
    if (allowsAllAds() && videoNetworkReady_ && videoNetwork_.isReady(ids_.interstitialPlacement)) {
        videoNetwork_.play(ids_.interstitialPlacement);
    } else if (usesBannerNetwork()) {
        bannerNetwork_.showInterstitial();
    }
}

bool adManager::showVideo(Credits before, Credits after) {
    valueBeforeView_ = before;
    valueAfterView_ = after;
    if (!videoNetworkReady_) {
        return false;
    }
    if (!videoNetwork_.isReady(ids_.rewardedPlacement)) {
        videoNetwork_.load(ids_.rewardedPlacement);
        prntMain_.showToast();
        return false;
    }
    // Counted before play(), so that the view is on record by the time its report arrives.
    ++unreportedViews_;
    videoNetwork_.play(ids_.rewardedPlacement, {.orientation = VideoNetwork::Orientation::matchVideo,
                                                .incentivizedUserId = ids_.incentivizedUserId});
    return true;
}

void adManager::onAdFinished(const std::string& placement, bool completed) {
    videoNetwork_.load(ids_.rewardedPlacement);
    // The network announces the end of an interstitial too, and that must not pay the last reward again.
    if (placement == ids_.rewardedPlacement && unreportedViews_ > 0) {
        --unreportedViews_;
        // With 100 before and 300 after, a completed view reports 300 and one broken off reports
        // 100.
        prntMain_.onVideoAdFinished(completed ? valueAfterView_ : valueBeforeView_);
    }
}

} // namespace quellory
