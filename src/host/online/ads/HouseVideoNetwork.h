#pragma once

#include "host/EventLog.h"
#include "host/online/ads/HouseAds.h"
#include "platform/services/AdNetworks.h"

namespace quellory {

/// Stands in for the video network with house ads. The rewarded placement needs a load before each
/// play, which succeeds at once; any other placement always has an interstitial ready.
class HouseVideoNetwork final : public VideoNetwork {
public:
    HouseVideoNetwork(HouseAds& ads, std::string rewardedPlacement, EventLog& events)
        : ads_(ads), rewardedPlacement_(std::move(rewardedPlacement)), events_(events) {}

    bool create(const std::string& appId, const std::vector<std::string>& placements) override;
    void onAdFinished(FinishedHandler handler) override { onAdFinished_ = std::move(handler); }
    /// House ads are always upright and know no users, so settings change nothing.
    void setGlobalSettings(const PlaySettings& /*settings*/) override {}

    void load(const std::string& placement) override;
    bool isReady(const std::string& placement) const override;
    void play(const std::string& placement) override;
    void play(const std::string& placement, const PlaySettings& /*settings*/) override { play(placement); }

private:
    HouseAds& ads_;
    std::string rewardedPlacement_;
    EventLog& events_;
    FinishedHandler onAdFinished_;
    bool rewardedLoaded_ = false;
};

} // namespace quellory
