#include "shell/ShellTest.h"

namespace quellory {
namespace {

const std::string LOAD = "loadInterstitial";
const std::string SHOW = "showInterstitial";

/// Runs under both ad gates: with "noAd" the same play must ask for nothing at all.
class Pacing : public testing::TestWithParam<const char*>, public ReturningPlayer {
protected:
    Pacing() {
        profile.adStatus.save(GetParam());
        enterLobby();
    }

    /// Holds the banner and interstitial requests since the last call against `expected`.
    void expectAds(const std::vector<std::string>& expected) {
        std::vector<std::string> requests = game.events("ad");
        std::erase(requests, "loadRewarded");
        EXPECT_EQ(requests, profile.adStatus.get() == "yesAd" ? expected : std::vector<std::string>());
        closeInterstitial();
    }
};

INSTANTIATE_TEST_SUITE_P(Gates, Pacing, testing::Values("yesAd", "noAd"), [](const auto& gate) { return gate.param; });

TEST_P(Pacing, AShortVisitShowsOneInterstitialAndABannerAfterTheSplash) {
    tap("doublePantherMachineBtn");
    expectAds({"showBanner", "hideBanner", SHOW});
    game.wait(SPLASH_TIME);
    expectAds({"unhideBanner"});
    game.back();
    expectAds({"removeBanner", "hideBanner", LOAD});
    game.wait(SPLASH_TIME);
    EXPECT_FALSE(game.showing("bannerAd"));
}

TEST_P(Pacing, ThePlayTimersKeepTheirScheduleAcrossMachines) {
    openMachine();
    game.wait(1min - SPLASH_TIME);
    leaveByBackKey();
    game.events();
    game.wait(150s - SPLASH_TIME);
    expectAds({LOAD});

    openMachine();
    game.events();
    game.wait(31s);
    game.back();
    expectAds({"removeBanner", SHOW, "hideBanner", LOAD});

    game.wait(SPLASH_TIME);
    openMachine();
    game.events();
    game.back();
    expectAds({"removeBanner", "hideBanner", LOAD});
}

TEST_P(Pacing, TheTablePreloadsOnTheWayInAndShowsOnTheWayOut) {
    tap("blackJackBtn");
    expectAds({LOAD});
    tap("homeBtn");
    expectAds({"hideBanner", LOAD, SHOW});
}

TEST_P(Pacing, ClosingTheLeaderBoardPreloadsAndShowsByTurns) {
    for (const std::string& request : {LOAD, SHOW, LOAD, SHOW}) {
        tap("lobbyLeaderBoard");
        tap("closeButtonBtn");
        expectAds({request});
    }
}

TEST_P(Pacing, TheHighRollerOfferPreloadsForTicketHoldersAndEnteringShows) {
    const std::vector<std::string> byTickets[] = {{}, {LOAD}, {LOAD, SHOW}};
    for (int tickets = 0; tickets <= 2; ++tickets) {
        profile.totalTicket.save(tickets);
        tap("highButton");
        tap("enterBtn");
        expectAds(byTickets[tickets]);
        tap(tickets < 2 ? "noThanks" : "thanks");
    }
}

TEST_P(Pacing, TheBoxPickHidesTheBannerAndALobbyForgetsAnUnfinishedOne) {
    openMachine();
    shell().adForMini(false);
    leaveByBackKey();
    openMachine();
    game.events();
    for (int pick = 0; pick < 2; ++pick) {
        shell().adForMini(false);
        expectAds({LOAD, "hideBanner"});
        shell().adForMini(true);
        expectAds({SHOW, "unhideBanner"});
    }
}

} // namespace
} // namespace quellory
