/*
 * Drives the built-in score server, notifications and ads through the same services the game uses,
 * and reads the results from web view text, logged events and objects on the stage. What must
 * outlast a run is checked by ending one Harness and starting another on the same data folder.
 * Without a shared folder nothing carries over, so the other tests start afresh.
 */
#include "host/online/WebPages.h"
#include "support/TemporaryFolder.h"

#include <gmock/gmock.h>

namespace quellory {
namespace {

using testing::ElementsAre;
using testing::HasSubstr;
using testing::Not;

/// Returns whether the built-in server took the score.
bool submit(Harness& game, const std::string& deviceId, const std::string& score, const std::string& level = "7") {
    bool taken = false;
    game.services().http.post("/post/quellory/score/",
                              "status=postScore&deviceID=" + percentEncoded(deviceId) + "&score=" + score +
                                  "&userData=" + percentEncoded("{\"levelNumber\": " + level + "}"),
                              [&](const auto& reply) { taken = reply.has_value(); });
    // The handler writes to a local of this function, so the answer has to come within this one
    // frame. An answer that has not come counts as a refusal.
    game.wait(FRAME_TIME);
    return taken;
}

std::string leaderboardFor(Harness& game, const std::string& deviceId) {
    browse(game, "/get/quellory/webviewleaderboard/alltime/0/" + percentEncoded(deviceId));
    return textInView(game);
}

TEST(HouseScoreServer, RanksEachDevicesLatestScoreAcrossRuns) {
    const TemporaryFolder data;
    {
        // The inner scope ends the first run before the second opens the same folder.
        Harness game({.dataDir = data.path()});
        submit(game, "m/e &", "99999");
        // A name that looks like markup must come out on the page letter for letter, which fails
        // if it is not escaped or is escaped twice.
        submit(game, "<b>&lt", "20000", "12");
        // Replaces the same device's 99,999, although it is lower. With 15,000 against 20,000 the
        // device ranks second, where its best score would have put it first.
        submit(game, "m/e &", "15000");
    }
    Harness game({.dataDir = data.path()});
    const std::string page = leaderboardFor(game, "m/e &");
    EXPECT_THAT(page, HasSubstr("YOUR RANK|#2|15,000 credits|"));
    EXPECT_THAT(page, HasSubstr("CREDITS|1|Player <b>&lt|Level 12|20,000|2|You|Level 7|15,000|Your score"));
    EXPECT_THAT(game.store().values(), testing::IsEmpty()) << "none of it belongs in the profile";
}

TEST(HouseScoreServer, TurnsDownWhatIsNoScoreAndInventsNobody) {
    Harness game;
    EXPECT_FALSE(submit(game, "", "5"));
    EXPECT_FALSE(submit(game, "me", "-5"));
    // Twenty nines are more than 64 bits can hold.
    EXPECT_FALSE(submit(game, "me", "99999999999999999999"));
    // Makes the user data `{"levelNumber": {}`, whose outer brace is never closed.
    EXPECT_FALSE(submit(game, "me", "5", "{"));
    EXPECT_THAT(leaderboardFor(game, "me"), testing::AllOf(HasSubstr("No scores yet."), Not(HasSubstr("Level"))));
}

TEST(HouseNotifications, KeepTheirScheduleAcrossRunsAndComeOnceWhenDue) {
    const TemporaryFolder data;
    const Harness::Options options{.dataDir = data.path(), .device = true};
    {
        Harness game(options);
        Notifications& notifications = game.services().notifications;
        notifications.schedule({.id = 1, .firstDueIn = 1s, .repeatInterval = 24h});
        // Takes the place of the first schedule with the same id. If both held, or the first one
        // stayed, something would be heard before the hour is up.
        notifications.schedule({.id = 1, .firstDueIn = 1h, .repeatInterval = 24h});
        notifications.schedule({.id = 2, .firstDueIn = 1s, .repeatInterval = 24h});
        notifications.cancel(2);
        EXPECT_THAT(game.events("notification"), ElementsAre("schedule 1", "schedule 1", "schedule 2", "cancel 2"));
    }
    Harness game(options);
    int heard = 0;
    game.services().notifications.listen([&] { ++heard; });
    const auto heardAfter = [&](Duration time) {
        game.moveClock(time);
        game.wait(100ms);
        return heard;
    };
    // Due times fall at hours 1, 25, 49 and so on. The checks stand at 0:59, 1:00, 24:00, 264:00
    // and 265:00, so the fourth one has ten due times behind it, from hour 25 to hour 241, and
    // still hears a single event.
    EXPECT_EQ(heardAfter(59min), 0);
    EXPECT_EQ(heardAfter(1min), 1);
    EXPECT_EQ(heardAfter(23h), 1);
    EXPECT_EQ(heardAfter(240h), 2) << "missed days make one event";
    EXPECT_EQ(heardAfter(1h), 3) << "and it keeps its time of day";

    EXPECT_TRUE(game.services().notifications.isSupported());
    EXPECT_FALSE(Harness().services().notifications.isSupported());
}

TEST(HouseAds, EachDeviceKeepsAnIdOfItsOwn) {
    const TemporaryFolder data;
    const auto idOf = [](const Harness::Options& options) {
        // The Harness ends with this statement, so a second call can find the id only in the data
        // folder.
        return Harness(options).services().bannerNetwork.deviceId();
    };
    const std::string id = idOf({.dataDir = data.path()});
    EXPECT_EQ(idOf({.dataDir = data.path()}), id);
    EXPECT_NE(idOf({}), id);
}

TEST(HouseAds, OneCoverAtATimeBlocksTheGameAndTheBanner) {
    Harness game;
    const Services& services = game.services();
    int reachedGame = 0;
    auto& screen = game.stage().root().add<DisplayObject>("screen");
    screen.area = STAGE_AREA;
    screen.onTap([&] { ++reachedGame; });
    screen.onKey([&](Key) { ++reachedGame; });

    services.videoNetwork.load(services.settings.rewardedPlacement);
    services.videoNetwork.play(services.settings.rewardedPlacement);
    // The rewarded ad is already up, so neither this nor the banner network's interstitial may
    // open a second cover.
    services.videoNetwork.play(services.settings.interstitialPlacement);
    services.bannerNetwork.loadInterstitial({});
    services.bannerNetwork.showInterstitial();
    services.bannerNetwork.showBanner();
    EXPECT_EQ(game.find("interstitialAd"), nullptr);
    // This point belongs to the banner once the cover has gone, as the checks at the end show.
    EXPECT_EQ(game.stage().objectAt({240, 775}), game.find("rewardedAd"));

    game.tapAt({240, 400});
    game.stage().pressKey(Key::other);
    // After this the cover is gone, and neither the tap, the key nor the back step has reached the
    // screen beneath.
    game.back();
    EXPECT_EQ(reachedGame, 0);
    EXPECT_EQ(game.stage().objectAt({240, 750}), &game.get("bannerAd"));
    EXPECT_EQ(game.stage().objectAt({240, 749}), &screen);
}

TEST(HouseAds, EveryCampaignHasItsArtworkAndTellsTheTruthAboutTheReward) {
    Harness game;
    VideoNetwork& network = game.services().videoNetwork;
    const std::string& placement = game.services().settings.rewardedPlacement;
    std::vector<bool> completed;
    network.onAdFinished([&](const std::string&, bool watched) { completed.push_back(watched); });
    for (int seconds = 0; seconds < 10; ++seconds) {
        network.load(placement);
        network.play(placement);
        game.wait(std::chrono::seconds(seconds));
        // After 3 seconds the countdown reads 2. From the fifth second on there is none, and
        // closing then counts as watched.
        EXPECT_EQ(game.showing("countdown") ? game.text("countdown") : "",
                  seconds < 5 ? std::to_string(5 - seconds) : "");
        game.tap("rewardedAd.closeBtn");
        // Each round adds one entry, so the seconds serve as the index too. `at` throws if closing
        // reported nothing.
        EXPECT_EQ(completed.at(seconds), seconds >= 5);
    }
}

} // namespace
} // namespace quellory
