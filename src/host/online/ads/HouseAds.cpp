/*
 * Puts house ads on the stage: banners in a layer of their own, covering ads directly on the root
 * above it. Banners and covering ads draw on one counter in `nextCampaign`, so each ad shown, of
 * either kind, moves the same rotation on by one.
 */
#include "host/online/ads/HouseAds.h"

#include "host/online/ads/CoverAds.h"
#include "platform/display/Stage.h"

namespace quellory {
namespace {

/// A machine to advertise, and the two of its symbols that stand beside its symbol 0.
struct Campaign {
    const char* machine;
    const char* title;
    const char* slogan;
    int leftSymbol;
    int rightSymbol;
};

constexpr Campaign CAMPAIGNS[] = {
    {"game7", "SUMMIT OF ZEUS", "Climb the clouds, catch the lightning!", 2, 8},
    {"game17", "RUBY WYRM", "Dare to wake the dragon’s jackpot!", 2, 6},
    {"game6", "CORAL DEEP", "Dive for wilds that multiply!", 9, 11},
    {"game22", "PHARAOH’S STEPS", "Treasure waits inside the pyramid!", 7, 8},
    {"game2", "CARNIVAL WHEEL", "Roll up and spin the bonus wheel!", 5, 8},
    {"game9", "COMET CHASE", "Blast off for wins among the stars!", 7, 10},
    {"game18", "VELVET PANTHER", "Prowl the jungle by moonlight!", 2, 11},
};

} // namespace

void HouseAds::showBanner() {
    makeBannerLayer();
    // A repeated request replaces the banner with the next campaign's, which keeps it to one at a
    // time.
    banner_.remove();
    banner_ = bannerLayer_->add<Clip>("bannerAd", nextCampaign());
}

void HouseAds::setBannerVisible(bool visible) {
    // With no banner up the call does nothing, and the choice is not remembered for the next one.
    if (banner_) {
        banner_->visible = visible;
    }
}

template <class Ad> void HouseAds::cover(ClosedHandler onClosed) {
    // The layer comes first, so that a banner that is asked for later still lies below.
    makeBannerLayer();
    // This overwrites the reference to any earlier cover without removing it, which is why callers
    // must check `isCovering` first.
    cover_ = stage_.root().add<Ad>(nextCampaign(), std::move(onClosed));
}

void HouseAds::showInterstitial(ClosedHandler onClosed) {
    cover<interstitialAd>(std::move(onClosed));
}

void HouseAds::showRewarded(ClosedHandler onClosed) {
    cover<rewardedAd>(std::move(onClosed));
}

void HouseAds::makeBannerLayer() {
    if (!bannerLayer_) {
        bannerLayer_ = stage_.root().add<DisplayObject>("bannerLayer");
    }
}

Variables HouseAds::nextCampaign() {
    // The remainder wraps the count round the table: with seven campaigns, the eighth ad shows the
    // first one again.
    const Campaign& campaign = CAMPAIGNS[adsShown_++ % std::size(CAMPAIGNS)];
    return {{"machine", campaign.machine},
            {"title", campaign.title},
            {"slogan", campaign.slogan},
            {"leftSymbol", std::to_string(campaign.leftSymbol)},
            {"rightSymbol", std::to_string(campaign.rightSymbol)}};
}

} // namespace quellory
