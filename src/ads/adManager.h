#pragma once

#include "common/Profile.h"
#include "platform/display/DisplayObject.h"
#include "platform/services/Services.h"

namespace quellory {

/// Whoever hears how a request for a rewarded video turned out.
class AdListener {
public:
    virtual ~AdListener() = default;

    /// Called once for each video that played, with what the view is worth.
    virtual void onVideoAdFinished(Credits value) = 0;
    /// Tells the player that no video is ready.
    virtual void showToast() = 0;
};

/// The game's one point of contact with its two ad networks. When it comes on the stage it picks the
/// run's ad account and sets the networks up as far as the profile's ad gate allows. A request to
/// a network that is not set up does nothing.
class adManager final : public DisplayObject {
public:
    adManager(Stage& stage, const Services& services, Profile& profile, AdListener& prntMain);

    // These do nothing unless the gate says "yesAd".

    void showBannerAds();
    void removeBannerAds();
    void hideBanner();
    void unHideBanner();
    void loadInterAds();
    void showInterAds();

    /// Plays a rewarded video worth `after` if it is watched to the end and `before` if not.
    /// Returns whether one plays; no report follows otherwise.
    bool showVideo(Credits before, Credits after);

private:
    enum class Person { ferrin, tolvo };

    void setUp();
    /// Returns false while the gate is undecided.
    bool setUpNetworks();
    void setUpBannerNetwork();
    void setUpVideoNetwork();
    void onAdFinished(const std::string& placement, bool completed);
    bool allowsAllAds() const;
    bool usesBannerNetwork() const { return bannerNetworkReady_ && allowsAllAds(); }

    const BuildSettings& ids_;
    BannerNetwork& bannerNetwork_;
    VideoNetwork& videoNetwork_;
    Profile& profile_;
    AdListener& prntMain_;

    Person selectedPerson_ = Person::ferrin;
    bool bannerNetworkReady_ = false;
    bool videoNetworkReady_ = false;
    Credits valueBeforeView_;
    Credits valueAfterView_;
    int unreportedViews_ = 0;
};

} // namespace quellory
