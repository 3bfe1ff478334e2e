#include "host/online/OnlineServices.h"

#include "platform/display/DisplayObject.h"

namespace quellory {

struct OnlineServices::Backends final : Http, WebViews, Notifications, SocialSdk, BannerNetwork, VideoNetwork {
    std::vector<Handler> waiting;

    void get(const std::string&, Handler handler) override { waiting.push_back(std::move(handler)); }
    void post(const std::string& url, const std::string&, Handler handler) override { get(url, std::move(handler)); }
    DisplayObject& open(DisplayObject& parent, const Rect&, const std::string&) override {
        return parent.add<DisplayObject>("webView");
    }
    bool isSupported() const override { return false; }
    void listen(std::function<void()>) override {}
    void schedule(const Notification&) override {}
    void cancel(int) override {}
    void initialise(const std::string&) override {}
    std::string deviceId() override { return {}; }
    void showBanner() override {}
    void destroyBanner() override {}
    void setBannerVisible(bool) override {}
    void loadInterstitial(const std::string&) override {}
    void showInterstitial() override {}
    bool create(const std::string&, const std::vector<std::string>&) override { return false; }
    void onAdFinished(FinishedHandler) override {}
    void setGlobalSettings(const PlaySettings&) override {}
    void load(const std::string&) override {}
    bool isReady(const std::string&) const override { return false; }
    void play(const std::string&) override {}
    void play(const std::string&, const PlaySettings&) override {}
};

OnlineServices::OnlineServices(Stage&, const BuildSettings&, Store&, EventLog&, bool)
    : backends_(std::make_unique<Backends>()) {}

OnlineServices::~OnlineServices() = default;

void OnlineServices::poll() {
    for (const auto& handler : std::exchange(backends_->waiting, {})) {
        handler(std::nullopt);
    }
}

Http& OnlineServices::http() {
    return *backends_;
}
WebViews& OnlineServices::webViews() {
    return *backends_;
}
Notifications& OnlineServices::notifications() {
    return *backends_;
}
SocialSdk& OnlineServices::social() {
    return *backends_;
}
BannerNetwork& OnlineServices::bannerNetwork() {
    return *backends_;
}
VideoNetwork& OnlineServices::videoNetwork() {
    return *backends_;
}

} // namespace quellory
