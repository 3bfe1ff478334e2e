/*
 * Serves pages from a local server, opens them in the game's web view and checks the text in view,
 * the pixels and the scroll position. `show` does the round trip for one page: it starts a server,
 * lets `browse` replace the last view and returns when loading is over. References to parts of a
 * view therefore hold only until the next `show` or `browse`.
 */
#include "host/online/LoopbackServer.h"
#include "host/online/WebPages.h"

#include <gmock/gmock.h>

#include <atomic>
#include <ctime>

namespace quellory {
namespace {

using testing::EndsWith;
using testing::HasSubstr;
using testing::StartsWith;

constexpr Point MIDDLE{240, 400};

class WebViewTest : public testing::Test {
protected:
    void show(const std::string& html) {
        // The server lives only as long as this call, and its handler refers to `html`. That works
        // because `browse` waits for the loading to end before it returns.
        const LoopbackServer server([&](httplib::Server& routes) {
            // Matches every path, so a request for a style sheet or a picture would be counted as
            // well.
            routes.Get("/.*", [&](const httplib::Request&, httplib::Response& response) {
                ++requests;
                response.set_content(html, "text/html");
            });
        });
        browse(game, server.url("/"));
    }

    Harness game;
    // Atomic because the server's thread counts while the test's thread reads.
    std::atomic<int> requests = 0;
};

TEST_F(WebViewTest, DrawsAStyledPageWithinItsViewport) {
    show(R"(<html><head><title>Unseen</title><style>/* ours */ @media print { body { background: black } }
        body { background: #00f; margin: 0 } .tall { height: 10em; background-color: rgb(255, 0, 0) }</style></head>
        <body><div class=tall></div><p>Fish &amp; chips, 1 < 2<table><tr><td>a<td>b<tr><td>c</table>)");
    EXPECT_EQ(textInView(game), "Fish & chips, 1 < 2|a|b|c|");
    EXPECT_EQ(game.colourAt({240, 225}), Colour::hex(0xFF0000));
    EXPECT_EQ(game.colourAt({240, 705}), Colour::hex(0x0000FF));
    // The viewport ends at 70 + 640 = 710, so y 705 is still page and 715 must be untouched by it.
    EXPECT_NE(game.colourAt({240, 715}), Colour::hex(0x0000FF));
    EXPECT_FALSE(game.showing("scrollThumb"));
}

TEST_F(WebViewTest, RunsNothingAndLoadsNothingElse) {
    show(R"(<link rel=stylesheet href=/a.css><style>@import "/b.css"; p { background: url(/c.png) }</style>
        <script>document.write("<p>ran</p>")</script><img src="/d.png"><iframe src="file:///etc/passwd"></iframe><p>safe)");
    EXPECT_EQ(textInView(game), "safe|");
    EXPECT_EQ(requests, 1);
}

TEST_F(WebViewTest, ScrollsByDragAndWheelAndStopsAtBothEnds) {
    show("<p>first" + repeated("<p>more", 100) + "<p>last");
    const DisplayObject& page = game.get("webView.page");
    const DisplayObject& thumb = game.get("scrollThumb");
    game.stage().press(MIDDLE);
    game.stage().drag({MIDDLE.x, MIDDLE.y - 150});
    EXPECT_EQ(page.y, -150);

    // Far more than the page is long, so the scroll has to be cut off at the end instead of
    // running past it.
    game.stage().scroll(MIDDLE, -1e6);
    EXPECT_THAT(textInView(game), EndsWith("more|last|"));
    EXPECT_NEAR(thumb.toStage().map(thumb.bounds()).bottom(), VIEWPORT.bottom(), 10);
    game.stage().scroll(MIDDLE, 1e6);
    EXPECT_THAT(textInView(game), StartsWith("first|more|"));
    EXPECT_EQ(page.y, 0);
}

TEST_F(WebViewTest, SaysWhenThePageFailsAndMayBeClosedWhileLoading) {
    DisplayObject& early = game.services().webViews.open(game.stage().root(), VIEWPORT, "/nowhere");
    EXPECT_TRUE(game.showing("loadingNote"));
    // Removes the view while its request is under way. The step after it gives a late answer the
    // chance to reach a view that is no longer there.
    early.remove();
    game.stage().step();

    // A server without routes answers every path with an error. It is a temporary, but it lives
    // until `browse` has returned.
    browse(game, LoopbackServer([](httplib::Server&) {}).url("/"));
    EXPECT_TRUE(game.showing("failureNote"));
}

TEST_F(WebViewTest, StandsUpToHostilePages) {
    // The tags are never closed, so the last word lies 50,000 elements deep, which is hard on
    // anything that recurses once for each level.
    const std::string nested = repeated("<div>", 50'000) + "deep";
    const std::pair<const char*, std::string> pages[] = {
        {"long", repeated("word ", 190'000)},
        {"one word", std::string(900'000, 'W')},
        {"nested", nested},
        {"nested tables", repeated("<table><tr><td>x", 5000)},
        {"nested floats", "<style>div { float: left; display: table }</style>" + nested},
        {"backtracking selectors",
         "<style>" + repeated("p " + repeated("div ", 9) + "{ color: red }", 999) + "</style>" + nested},
        {"many cells", "<table>" + repeated("<td colspan=999999999>x", 1000) + repeated("<tr><td>x", 9000)},
        {"growing fonts", "<style>div { font-size: 9999em; padding: 1e30px; margin: 100% }</style>" + nested},
        {"piled up", "<style>p { height: 0; margin: 0; font-size: 999px }</style>" + repeated("<p>WWWWWW", 9000)},
        {"not UTF-8", repeated("\xFF\xC0\xE2\x82&#99999999999;&#xD800;" + std::string(1, '\0'), 999)},
        {"cut off", "<p style=\"color: rgb(<!-- <style> a {"},
    };
    for (const auto& [what, html] : pages) {
        // Measures processor time, not time on the wall, so waiting costs nothing. Loading, layout
        // and the pixel read below share one second for each page.
        const std::clock_t before = std::clock();
        show(html);
        game.colourAt(MIDDLE);
        EXPECT_TRUE(game.showing("webView.page")) << what;
        EXPECT_LT(std::clock() - before, CLOCKS_PER_SEC) << what;
    }

    // The first page has 190,000 words of five characters, and its end must give way to a note.
    show(pages[0].second);
    game.stage().scroll(MIDDLE, -1e6);
    EXPECT_THAT(textInView(game), HasSubstr("too long to show"));
}

} // namespace
} // namespace quellory
