/*
 * Answers the banner network's calls by noting them in the event log and passing them on to the
 * house ads. Unit ids are ignored. An interstitial needs `loadInterstitial` before each showing,
 * since showing it uses up the load.
 */
#include "host/online/ads/HouseBannerNetwork.h"

#include <random>

namespace quellory {
namespace {

/// Not drawn from the game's source of chance: two devices must differ even if their seeds agree.
std::string randomId() {
    constexpr std::string_view hexDigits = "0123456789ABCDEF";
    constexpr std::size_t length = 32;
    std::random_device chance;
    std::string id(length, '0');
    for (char& digit : id) {
        // Sixteen digits divide the generator's range evenly, so the remainder favours none of
        // them.
        digit = hexDigits[chance() % hexDigits.size()];
    }
    return id;
}

} // namespace

std::string HouseBannerNetwork::deviceId() {
    std::string id = deviceId_.valueOr({});
    // An empty stored text counts as no id. The new one is saved at once, so that later calls
    // return the same.
    if (id.empty()) {
        id = randomId();
        deviceId_.save(id);
    }
    return id;
}

void HouseBannerNetwork::initialise(const std::string& /*bannerUnitId*/) {
    events_.record("ad", "initialiseBannerNetwork");
}

void HouseBannerNetwork::showBanner() {
    events_.record("ad", "showBanner");
    ads_.showBanner();
}

void HouseBannerNetwork::destroyBanner() {
    events_.record("ad", "removeBanner");
    ads_.removeBanner();
}

void HouseBannerNetwork::setBannerVisible(bool visible) {
    events_.record("ad", visible ? "unhideBanner" : "hideBanner");
    ads_.setBannerVisible(visible);
}

void HouseBannerNetwork::loadInterstitial(const std::string& /*unitId*/) {
    events_.record("ad", "loadInterstitial");
    interstitialLoaded_ = true;
}

void HouseBannerNetwork::showInterstitial() {
    // A request that cannot be met is dropped unrecorded, but a load already made stays good for a
    // later one.
    if (interstitialLoaded_ && !ads_.isCovering()) {
        interstitialLoaded_ = false;
        events_.record("ad", "showInterstitial");
        ads_.showInterstitial([](bool /*completed*/) {});
    }
}

} // namespace quellory
