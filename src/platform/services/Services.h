#pragma once

#include "platform/services/AdNetworks.h"
#include "platform/services/BuildSettings.h"
#include "platform/services/Dialogs.h"
#include "platform/services/Http.h"
#include "platform/services/LifeCycle.h"
#include "platform/services/Notifications.h"
#include "platform/services/SocialSdk.h"
#include "platform/services/Store.h"
#include "platform/services/WebViews.h"

namespace quellory {

/// What the host gives the shell, beside the stage. All of it lives for as long as the game runs.
struct Services {
    const BuildSettings& settings;
    /// The store "myScoresObject".
    Store& store;
    LifeCycle& lifeCycle;
    Dialogs& dialogs;
    Http& http;
    WebViews& webViews;
    Notifications& notifications;
    SocialSdk& social;
    BannerNetwork& bannerNetwork;
    VideoNetwork& videoNetwork;
};

} // namespace quellory
