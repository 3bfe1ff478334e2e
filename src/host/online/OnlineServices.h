#pragma once

#include "host/EventLog.h"
#include "platform/services/Services.h"

#include <memory>

namespace quellory {

class Stage;

/// Everything that reaches beyond the device, or stands in for something that does: web requests,
/// the web view, the two ad networks, notifications and the social SDK.
class OnlineServices {
public:
    /// `deviceStore` keeps what belongs to the device, not to the player's profile: its id, the
    /// notification schedule and the built-in score server's table.
    OnlineServices(Stage& stage, const BuildSettings& settings, Store& deviceStore, EventLog& events, bool isDevice);
    ~OnlineServices();

    /// Delivers replies and due notifications. Call it before each step.
    void poll();
    /// Gives open requests up to this much real time. A virtual clock needs it, or it would outrun any server.
    void awaitReplies(std::chrono::milliseconds patience);

    Http& http();
    WebViews& webViews();
    Notifications& notifications();
    SocialSdk& social();
    BannerNetwork& bannerNetwork();
    VideoNetwork& videoNetwork();

private:
    /// Keeps the libraries' headers out of everything that includes this one.
    struct Backends;
    std::unique_ptr<Backends> backends_;
};

} // namespace quellory
