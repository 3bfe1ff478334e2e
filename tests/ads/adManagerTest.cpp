/*
 * Checks what the ad manager asks of its networks and what it reports to its listener. setUpWith
 * stores the ad status, then builds a manager on the stage with the fixture itself as the
 * listener, so rewards land in reports and toasts are counted. Some tests read the ad events that
 * the harness has noted, which are cleared by reading them; others put a scripted network in place
 * to control failures and to finish videos by hand.
 */
#include "ads/adManager.h"

#include "harness/Harness.h"

#include <gmock/gmock.h>

namespace quellory {
namespace {

using testing::ElementsAre;
using testing::IsEmpty;

/// A video network that does what the test tells it to.
struct ScriptedVideoNetwork final : VideoNetwork {
    // What create returns; false plays a network that cannot be set up.
    bool works = true;
    bool ready = true;
    int loads = 0;
    PlaySettings lastSettings;
    // The manager's own handler, kept so that a test can finish a video at will, even twice or for
    // the wrong placement.
    FinishedHandler finish;

    bool create(const std::string&, const std::vector<std::string>&) override { return works; }
    void onAdFinished(FinishedHandler handler) override { finish = std::move(handler); }
    void setGlobalSettings(const PlaySettings&) override {}
    void load(const std::string&) override { ++loads; }
    bool isReady(const std::string&) const override { return ready; }
    void play(const std::string&) override {}
    void play(const std::string&, const PlaySettings& settings) override { lastSettings = settings; }
};

/// A banner network that only notes the units it is given.
struct ScriptedBannerNetwork final : BannerNetwork {
    bool supported = true;
    std::vector<std::string> units;

    bool isSupported() const override { return supported; }
    std::string deviceId() override { return {}; }
    void initialise(const std::string& unit) override { units.push_back(unit); }
    void showBanner() override {}
    void destroyBanner() override {}
    void setBannerVisible(bool) override {}
    void loadInterstitial(const std::string& unit) override { units.push_back(unit); }
    void showInterstitial() override {}
};

class AdManager : public testing::Test, public AdListener {
protected:
    void onVideoAdFinished(Credits value) override { reports.push_back(value); }
    void showToast() override { ++toasts; }

    adManager& setUpWith(const std::string& adStatus, VideoNetwork& videoNetwork) {
        // An empty status leaves the profile untouched, which is how a test gets an undecided
        // gate.
        if (!adStatus.empty()) {
            game.profile().adStatus.set(adStatus);
        }
        const Services& real = game.services();
        // Takes the settings and the two networks from the test and the rest from the harness.
        const Services services{settings,      real.store,         real.lifeCycle, real.dialogs,   real.http,
                                real.webViews, real.notifications, real.social,    *bannerNetwork, videoNetwork};
        return game.stage().root().add<adManager>(services, game.profile(), *this);
    }
    adManager& setUpWith(const std::string& adStatus) { return setUpWith(adStatus, game.services().videoNetwork); }

    // The calls that earn the player nothing. The interstitial is loaded before it is shown.
    static void askForUnrewardedAds(adManager& ads) {
        ads.showBannerAds();
        ads.hideBanner();
        ads.unHideBanner();
        ads.removeBannerAds();
        ads.loadInterAds();
        ads.showInterAds();
    }

    Harness game;
    // A copy, so a test can change the unit ids before it calls setUpWith.
    BuildSettings settings = game.services().settings;
    BannerNetwork* bannerNetwork = &game.services().bannerNetwork;
    ScriptedBannerNetwork scriptedBanners;
    ScriptedVideoNetwork scripted;
    std::vector<Credits> reports;
    int toasts = 0;
};

TEST_F(AdManager, PassesEverythingOnWhenAllAdsAreAllowed) {
    adManager& ads = setUpWith("yesAd");
    // Reading the events here leaves only the calls made below for the second check.
    EXPECT_THAT(game.events("ad"),
                ElementsAre("initialiseBannerNetwork", "createVideoNetwork", "loadRewarded", "loadInterstitial"));
    askForUnrewardedAds(ads);
    EXPECT_THAT(game.events("ad"), ElementsAre("showBanner", "hideBanner", "unhideBanner", "removeBanner",
                                               "loadInterstitial", "showInterstitial"));
}

TEST_F(AdManager, UsesTheUnitsOfTheAccountItDrawsAndNoneWhereBannersDoNotWork) {
    settings.ferrinBannerId = "ferrin banner";
    settings.ferrinInterId = "ferrin inter";
    settings.tolvoBannerId = "tolvo banner";
    settings.tolvoInterId = "tolvo inter";
    bannerNetwork = &scriptedBanners;
    // One roll for each of the first two managers: 0.51 draws the ferrin account and 0.5 the tolvo
    // account, which puts the border at a half.
    game.loadDice({0.51, 0.5});
    setUpWith("yesAd");
    setUpWith("yesAd");
    // The third manager adds no units to the list, yet its rewarded video still plays.
    scriptedBanners.supported = false;
    EXPECT_TRUE(setUpWith("yesAd").showVideo(0, 500));
    EXPECT_THAT(scriptedBanners.units, ElementsAre("ferrin banner", "ferrin inter", "tolvo banner", "tolvo inter"));
}

TEST_F(AdManager, PlaysOnlyRewardedVideosWhenTheGateSaysNo) {
    adManager& ads = setUpWith("noAd");
    askForUnrewardedAds(ads);
    EXPECT_TRUE(ads.showVideo(0, 500));
    // None of the six unrewarded calls leaves a trace, nor is the banner network initialised.
    EXPECT_THAT(game.events("ad"), ElementsAre("createVideoNetwork", "loadRewarded", "showRewarded"));
}

TEST_F(AdManager, LooksAtAnUndecidedGateAgainAfterFiveSeconds) {
    adManager& ads = setUpWith("");
    game.profile().adStatus.set("yesAd");
    game.wait(4900ms);
    // The status was already saved, but the manager does not read it again before the five seconds
    // are up.
    EXPECT_FALSE(ads.showVideo(0, 500));
    game.wait(100ms);
    EXPECT_TRUE(ads.showVideo(0, 500));
}

TEST_F(AdManager, StaysSilentForTheRunIfTheGateIsDecidedTooLate) {
    adManager& ads = setUpWith("");
    // The second look finds the gate still undecided. The status saved afterwards is not picked
    // up, even 20 seconds later, and the refusal comes without a toast.
    game.wait(5s);
    game.profile().adStatus.set("yesAd");
    game.wait(20s);
    askForUnrewardedAds(ads);
    EXPECT_FALSE(ads.showVideo(0, 500));
    EXPECT_THAT(game.events("ad"), IsEmpty());
    EXPECT_EQ(toasts, 0);
}

// The first argument of showVideo is paid for a view that is cut short, the second for one of at
// least 5 seconds. Closing one frame early gives 1, the back key after 5 seconds gives 200, and
// quitting at once gives 3.
TEST_F(AdManager, ReportsWhatEachViewIsWorthHoweverItEnds) {
    adManager& ads = setUpWith("yesAd");
    ads.showVideo(1, 100);
    game.wait(5s - FRAME_TIME);
    game.tap("rewardedAd.closeBtn");

    ads.showVideo(2, 200);
    game.wait(5s);
    // The second video has run its 5 seconds but is still open, so nothing has been added for it
    // yet.
    EXPECT_THAT(reports, ElementsAre(1));
    game.back();

    ads.showVideo(3, 300);
    game.quit();
    EXPECT_THAT(reports, ElementsAre(1, 200, 3));
}

TEST_F(AdManager, ReportsAnOpenVideoBeforeTheGameHearsOfTheQuit) {
    std::vector<Credits> reportedByThen;
    // Copies the reports at the moment the event arrives, since a check after the quit could not
    // tell which came first.
    game.stage().root().add<DisplayObject>("shell").onAppEvent([&](AppEvent) { reportedByThen = reports; });
    setUpWith("noAd").showVideo(1, 100);
    game.wait(5s);
    game.quit();
    EXPECT_THAT(reportedByThen, ElementsAre(100));
}

TEST_F(AdManager, NeverPaysARewardTwice) {
    const BuildSettings& ids = game.services().settings;
    setUpWith("yesAd", scripted).showVideo(1, 100);
    EXPECT_EQ(scripted.lastSettings.incentivizedUserId, ids.incentivizedUserId);
    EXPECT_EQ(scripted.lastSettings.orientation, VideoNetwork::Orientation::matchVideo);

    // A finished interstitial pays nothing, whether it comes before or after the rewarded video.
    // The first rewarded finish uses up the claim, so the second pays nothing either.
    scripted.finish(ids.interstitialPlacement, true);
    EXPECT_THAT(reports, IsEmpty());
    scripted.finish(ids.rewardedPlacement, true);
    scripted.finish(ids.rewardedPlacement, true);
    scripted.finish(ids.interstitialPlacement, true);
    EXPECT_THAT(reports, ElementsAre(100));
}

TEST_F(AdManager, ShowsTheToastAndLoadsAgainWhenNoVideoIsReady) {
    scripted.ready = false;
    EXPECT_FALSE(setUpWith("noAd", scripted).showVideo(1, 100));
    EXPECT_EQ(toasts, 1);
    // One load at set-up and one after the failed request.
    EXPECT_EQ(scripted.loads, 2);
    // No view was opened, so a finish that arrives now has nothing to pay.
    scripted.finish(game.services().settings.rewardedPlacement, true);
    EXPECT_THAT(reports, IsEmpty());
}

TEST_F(AdManager, FallsBackOnTheBannerNetworkWhenTheVideoNetworkFails) {
    scripted.works = false;
    adManager& ads = setUpWith("yesAd", scripted);
    EXPECT_FALSE(ads.showVideo(1, 100));
    // A network that failed at set-up brings no toast, unlike a video that is merely not ready.
    EXPECT_EQ(toasts, 0);
    ads.showInterAds();
    EXPECT_TRUE(game.tap("interstitialAd.closeBtn"));
    ads.showInterAds();
    EXPECT_FALSE(game.showing("interstitialAd")) << "the loaded one is used up";
}

} // namespace
} // namespace quellory
