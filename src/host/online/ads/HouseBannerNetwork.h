#pragma once

#include "common/Profile.h"
#include "host/EventLog.h"
#include "host/online/ads/HouseAds.h"
#include "platform/services/AdNetworks.h"

namespace quellory {

/// Stands in for the banner network with house ads; a load succeeds at once. Its id for the device is
/// random, made when it is first asked for and kept in the device's store.
class HouseBannerNetwork final : public BannerNetwork {
public:
    HouseBannerNetwork(HouseAds& ads, Store& store, EventLog& events)
        : ads_(ads), deviceId_(store, "deviceId"), events_(events) {}

    bool isSupported() const override { return true; }
    std::string deviceId() override;
    void initialise(const std::string& bannerUnitId) override;

    void showBanner() override;
    void destroyBanner() override;
    void setBannerVisible(bool visible) override;

    void loadInterstitial(const std::string& unitId) override;
    void showInterstitial() override;

private:
    HouseAds& ads_;
    ProfileKey<std::string> deviceId_;
    EventLog& events_;
    bool interstitialLoaded_ = false;
};

} // namespace quellory
