#pragma once

#include "shell/ShellContext.h"

namespace quellory {

/// The timers and counts that space the interstitials out. They run whatever the ad gate says;
/// the ad mediation drops what may not be shown.
class AdPacing {
public:
    explicit AdPacing(const ShellContext& context) : main_(context.main), adSelector_(context.adSelector) {}

    /// Starts the two play timers; one that is running keeps its schedule.
    void machineOpening();
    /// Takes the banner away, and shows an interstitial if the longer timer fired during this visit.
    void machineLeft();
    void lobbyBuilt();
    /// Preloads and shows by turns.
    void leaderBoardClosed();
    /// False as the box pick opens, true as its result closes.
    void adForMini(bool flag);

private:
    DisplayObject& main_;
    adManager& adSelector_;
    Timer gamePlayLoadingTimer_;
    Timer gamePlayTimer_;
    bool fiveMinutesOver_ = false;
    bool leaderAds_ = false;
    int mini_ = 0;
};

} // namespace quellory
