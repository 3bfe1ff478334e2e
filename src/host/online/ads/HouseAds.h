#pragma once

#include "platform/display/Clip.h"

namespace quellory {

/// The ads that both stand-in networks serve: the game's own machines, each in its turn. They lie on
/// the stage above the game: at most one banner, and above that at most one ad that covers everything.
class HouseAds {
public:
    /// Hears whether the ad was watched to its end.
    using ClosedHandler = std::function<void(bool completed)>;

    explicit HouseAds(Stage& stage) : stage_(stage) {}

    void showBanner();
    void removeBanner() { banner_.remove(); }
    void setBannerVisible(bool visible);

    /// While this is true, neither of the two below may be called.
    bool isCovering() const { return static_cast<bool>(cover_); }
    void showInterstitial(ClosedHandler onClosed);
    void showRewarded(ClosedHandler onClosed);

private:
    template <class Ad> void cover(ClosedHandler onClosed);
    void makeBannerLayer();
    Variables nextCampaign();

    Stage& stage_;
    Ref<DisplayObject> bannerLayer_;
    Ref<Clip> banner_;
    Ref<Clip> cover_;
    std::size_t adsShown_ = 0;
};

} // namespace quellory
