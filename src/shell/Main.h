#pragma once

#include "shell/Boosts.h"
#include "shell/ScreenFlow.h"

namespace quellory {

/// The app around the screens. It starts the game, follows it into the background and out of the
/// door, and passes what screens and ads ask of it on to the part that does the work.
class Main final : public DisplayObject, public Shell, public AdListener {
public:
    Main(Stage& stage, const Services& services);

    Profile& landscapeSharedObject() override { return profile_; }
    RunState& run() override { return run_; }
    bool isDevice() const override { return services_.lifeCycle.isDevice(); }

    void openLobby(Screen& screen, bool fromSettings) override { flow_.openLobby(screen, fromSettings); }
    void openSettingsPage(Screen& screen) override;
    void showLeaderBoard() override { leaderBoard_.showLeaderBoard(); }

    bool displayIncentivizedAd(Credits before, Credits after, Screen& requester) override;
    void setTimeLeftForBonus() override;
    void remove2xTimer() override { boosts_.remove2xTimer(); }

    void test1() override { context_.adSelector.showBannerAds(); }
    void hideBanner() override { context_.adSelector.hideBanner(); }
    void unHideBanner() override { context_.adSelector.unHideBanner(); }
    void loadInterAds() override { context_.adSelector.loadInterAds(); }
    void showInterAds() override { context_.adSelector.showInterAds(); }
    void adForMini(bool flag) override { pacing_.adForMini(flag); }

    void onVideoAdFinished(Credits value) override;
    void showToast() override;

private:
    void meOnStage();
    void handleAppEvent(AppEvent event);
    void handleActivate();
    void handleDeactivate();

    Services services_;
    Profile profile_;
    RunState run_;
    /// What pop-ups are made of. Held for the whole run, so that they open without a hitch.
    Images uiPictures_;
    ShellContext context_;
    AdPacing pacing_{context_};
    Boosts boosts_{context_};
    LobbyBonuses bonuses_{context_};
    HighRollerRoom highRollerRoom_{context_};
    LeaderBoard leaderBoard_{context_, pacing_};
    ScreenFlow flow_{context_, *this, {pacing_, bonuses_, highRollerRoom_, leaderBoard_}};
};

} // namespace quellory
