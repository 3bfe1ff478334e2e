#pragma once

#include "common/Shell.h"
#include "platform/display/DisplayObject.h"
#include "platform/services/Services.h"

namespace quellory {

/// The app around the screens. It opens the profile and shows the splash.
class Main final : public DisplayObject, public Shell {
public:
    Main(Stage& stage, const Services& services);

    Profile& landscapeSharedObject() override { return profile_; }
    RunState& run() override { return run_; }
    bool isDevice() const override { return services_.lifeCycle.isDevice(); }

    void openLobby(Screen& /*screen*/, bool /*fromSettings*/) override {}
    void openSettingsPage(Screen& /*screen*/) override {}
    void showLeaderBoard() override {}
    bool displayIncentivizedAd(Credits /*before*/, Credits /*after*/, Screen& /*requester*/) override { return false; }
    void setTimeLeftForBonus() override {}
    void remove2xTimer() override {}
    void test1() override {}
    void hideBanner() override {}
    void unHideBanner() override {}
    void loadInterAds() override {}
    void showInterAds() override {}
    void adForMini(bool /*flag*/) override {}

private:
    Services services_;
    Profile profile_;
    RunState run_;
};

} // namespace quellory
