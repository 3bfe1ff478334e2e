#pragma once

#include <functional>
#include <string>
#include <vector>

namespace quellory {

/// The ad network that serves banners and plain interstitials. A call that fails does nothing.
class BannerNetwork {
public:
    virtual ~BannerNetwork() = default;

    virtual bool isSupported() const = 0;
    /// Known without initialising; the score server takes it as the player's id.
    virtual std::string deviceId() = 0;
    virtual void initialise(const std::string& bannerUnitId) = 0;

    /// Shows a banner of the screen's width at the bottom left.
    virtual void showBanner() = 0;
    virtual void destroyBanner() = 0;
    virtual void setBannerVisible(bool visible) = 0;

    virtual void loadInterstitial(const std::string& unitId) = 0;
    /// Shows the loaded interstitial, if there is one, and uses it up.
    virtual void showInterstitial() = 0;
};

/// The ad network that serves videos on placements. A call that fails does nothing.
class VideoNetwork {
public:
    enum class Orientation { autoRotate, matchVideo };

    struct PlaySettings {
        Orientation orientation = Orientation::autoRotate;
        std::string incentivizedUserId;
    };

    using FinishedHandler = std::function<void(const std::string& placement, bool completed)>;

    virtual ~VideoNetwork() = default;

    /// Returns whether the network could be set up.
    virtual bool create(const std::string& appId, const std::vector<std::string>& placements) = 0;
    virtual void onAdFinished(FinishedHandler handler) = 0;
    virtual void setGlobalSettings(const PlaySettings& settings) = 0;

    virtual void load(const std::string& placement) = 0;
    virtual bool isReady(const std::string& placement) const = 0;
    /// Plays with the global settings.
    virtual void play(const std::string& placement) = 0;
    virtual void play(const std::string& placement, const PlaySettings& settings) = 0;
};

} // namespace quellory
