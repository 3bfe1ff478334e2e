/*
 * Builds the parts behind the online services, owns them together in `Backends` and hands them out
 * by reference. Web requests go through a router that is given both the curl client and the
 * built-in score server, and the two ad networks share one `HouseAds`. References from the getters
 * hold only as long as this object lives.
 */
#include "host/online/OnlineServices.h"

#include "host/online/HouseNotifications.h"
#include "host/online/HouseSocialSdk.h"
#include "host/online/ads/HouseBannerNetwork.h"
#include "host/online/ads/HouseVideoNetwork.h"
#include "host/online/http/CurlHttp.h"
#include "host/online/http/HttpRouter.h"
#include "host/online/web/WebView.h"
#include "platform/display/Stage.h"

namespace quellory {

// Members are built in the order they are declared and destroyed in reverse. Each one that takes a
// reference to another, as `http` does to `network` and `scoreServer`, must therefore stay below
// it.
struct OnlineServices::Backends {
    Backends(Stage& stage, const BuildSettings& settings, Store& store, EventLog& events, bool isDevice)
        : scoreServer(store), http(network, scoreServer, events), webViews(http),
          notifications(
              store, events, [&stage] { return stage.now(); }, isDevice),
          social(events), ads(stage), bannerNetwork(ads, store, events),
          videoNetwork(ads, settings.rewardedPlacement, events) {}

    CurlHttp network;
    HouseScoreServer scoreServer;
    HttpRouter http;
    HtmlWebViews webViews;
    HouseNotifications notifications;
    HouseSocialSdk social;
    HouseAds ads;
    HouseBannerNetwork bannerNetwork;
    HouseVideoNetwork videoNetwork;
};

OnlineServices::OnlineServices(Stage& stage, const BuildSettings& settings, Store& deviceStore, EventLog& events,
                               bool isDevice)
    : backends_(std::make_unique<Backends>(stage, settings, deviceStore, events, isDevice)) {}

// Defined here because the unique_ptr can delete `Backends` only where that type is complete.
OnlineServices::~OnlineServices() = default;

void OnlineServices::poll() {
    backends_->network.poll();
    backends_->http.poll();
    backends_->notifications.poll();
}

// This only moves transfers on. Their handlers run at the next `poll`.
void OnlineServices::awaitReplies(std::chrono::milliseconds patience) {
    backends_->network.wait(patience);
}

Http& OnlineServices::http() {
    return backends_->http;
}

WebViews& OnlineServices::webViews() {
    return backends_->webViews;
}

Notifications& OnlineServices::notifications() {
    return backends_->notifications;
}

SocialSdk& OnlineServices::social() {
    return backends_->social;
}

BannerNetwork& OnlineServices::bannerNetwork() {
    return backends_->bannerNetwork;
}

VideoNetwork& OnlineServices::videoNetwork() {
    return backends_->videoNetwork;
}

} // namespace quellory
