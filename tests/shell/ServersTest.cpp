/*
 * Puts a fake web under the real game, to check the requests it sends and what it makes of the
 * replies. `GameOnFakeWeb` builds `Main` with the harness's own services, except that both web
 * services are the fake. A test compares the noted requests, then calls the kept handler to play
 * the server's answer.
 */
#include "shell/ShellTest.h"

namespace quellory {
namespace {

/// Stands in for the web: it notes each request, and leaves the reply to the test.
struct FakeWeb final : Http, WebViews {
    // Keeps just the latest handler, so a test answers the last `get` and chooses when.
    void get(const std::string& url, Handler handler) override {
        requests.push_back("GET " + url);
        reply = std::move(handler);
    }
    // The handler is dropped, so a posted score never gets an answer and the game must go on
    // without one.
    void post(const std::string& url, const std::string& form, Handler /*handler*/) override {
        requests.push_back("POST " + url + " " + form);
    }
    // An ordinary child under the expected name is enough for a test to see the view come and go.
    DisplayObject& open(DisplayObject& parent, const Rect& /*viewport*/, const std::string& url) override {
        requests.push_back("VIEW " + url);
        return parent.add<DisplayObject>("webView");
    }

    std::vector<std::string> requests;
    Handler reply;
};

struct GameOnFakeWeb {
    GameOnFakeWeb() {
        const Services& real = game.services();
        game.profile().bonusOldDate.save(game.stage().now());
        // Adds `Main` directly, in place of `game.start()`, so that it gets these services. `web`
        // appears twice because it serves as both `Http` and `WebViews`.
        game.stage().root().add<Main>(Services{settings, real.store, real.lifeCycle, real.dialogs, web, web,
                                               real.notifications, real.social, real.bannerNetwork, real.videoNetwork});
    }

    // The settings and the web are declared before the harness, so they are destroyed after it and
    // outlive the game on its stage. The key contains "&" to show that it is escaped in the
    // request, as "k%26y".
    BuildSettings settings{.scoreServer = "https://scores.test", .geoServer = "https://geo.test", .geoKey = "k&y"};
    FakeWeb web;
    Harness game;
};

TEST(AdGate, OnlyAListedCountryCodeTurnsAdsOff) {
    // Deep enough to exhaust the stack of a reader that calls itself for each bracket.
    constexpr std::size_t depth = 500'000;
    const std::string deep = std::string(depth, '[') + std::string(depth, ']');
    // Ads go off only for a listed code, spelled exactly, at the top level of a complete object.
    // So "de", a missing closing brace, an array and no reply at all leave them on, while deep
    // nesting beside a valid "AT" does no harm.
    const std::pair<std::optional<std::string>, std::string> cases[] = {
        {R"({"city": "Bonn", "countryCode": "DE"})", "noAd"},
        {R"({"countryCode": "EL"})", "noAd"},
        {R"({"countryCode": "LI"})", "noAd"},
        {R"({"countryCode": "AT", "more": )" + deep + "}", "noAd"},
        {R"({"countryCode": "CH"})", "yesAd"},
        {R"({"countryCode": "de"})", "yesAd"},
        {R"({"countryCode": 49})", "yesAd"},
        {R"({"countryCode": )" + deep + "}", "yesAd"},
        {R"({"countryCode": "DE")", "yesAd"},
        {R"(["countryCode", "DE"])", "yesAd"},
        {R"({"countryCode": 1e999})", "yesAd"},
        {"{\"countryCode\": \"\xFF\xFE\"}", "yesAd"},
        {std::string(depth, '['), "yesAd"},
        {"{}", "yesAd"},
        {"", "yesAd"},
        {std::nullopt, "yesAd"},
    };
    for (const auto& [reply, status] : cases) {
        GameOnFakeWeb run;
        ASSERT_THAT(run.web.requests, ElementsAre("GET https://geo.test/json/?key=k%26y"));
        // The gate stays undecided until the reply comes.
        EXPECT_FALSE(run.game.profile().adStatus.get());
        run.web.reply(reply);
        // Cuts the reply to 40 characters, since some of them run to a million.
        EXPECT_EQ(run.game.profile().adStatus.get(), status) << reply.value_or("no reply").substr(0, 40);
    }
}

TEST(LeaderBoard, PostsTheScoreAndLoadsThePageAtEveryOpening) {
    GameOnFakeWeb run;
    run.game.wait(SPLASH_TIME);
    const std::string id = run.game.services().bannerNetwork.deviceId();
    // Either tap must close the board. The second round also shows that score and page are
    // requested anew at each opening.
    for (const Point closingTap : {Point{240, 40}, Point{10, 400}}) {
        run.web.requests.clear();
        run.game.tap("lobbyLeaderBoard");
        // The form values are percent-encoded: the user data reads {"levelNumber": 1}. The 15,000
        // is the score a new profile starts with.
        EXPECT_THAT(run.web.requests,
                    ElementsAre("POST https://scores.test/post/quellory/score/ status=postScore&deviceID=" + id +
                                    "&score=15000&userData=%7B%22levelNumber%22%3A%201%7D",
                                "VIEW https://scores.test/get/quellory/webviewleaderboard/alltime/15000/" + id));
        run.game.tapAt(closingTap);
        for (const char* part : {"loading", "closeButtonBtn", "webView"}) {
            EXPECT_EQ(run.game.find(part), nullptr) << part;
        }
    }
}

} // namespace
} // namespace quellory
