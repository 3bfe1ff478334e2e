/*
 * Feeds the game spoiled input and checks that it stays usable. A Vandal, driven by a seed,
 * damages saved files, a geolocation reply or a leaderboard page. The DamagedStores fixture plays
 * once to make two data folders; its tests copy one, spoil or edit the copy, and hand it to
 * expectPlayable(), which plays on it and then opens it again to compare. The reply tests serve
 * the spoiled text from a LoopbackServer to which the Harness is pointed.
 */
#include "host/online/LoopbackServer.h"
#include "host/online/WebPages.h"
#include "host/online/http/LeaderboardPage.h"
#include "support/Rounds.h"
#include "support/TemporaryFolder.h"

#include <gmock/gmock.h>

#include <fstream>

namespace quellory {
namespace {

namespace fs = std::filesystem;

constexpr Duration SPLASH_TIME = 3500ms;

/// Spoils text or a file in a few of the ways that a disk, a network or an ill-wisher might.
class Vandal {
public:
    /// `scraps` are what it writes in, apart from noise.
    Vandal(std::uint64_t seed, std::vector<std::string> scraps) : chance_(seed), scraps_(std::move(scraps)) {}

    // Deals between one and `mostBlows` blows, each to the result of the one before. It stops
    // early if a blow leaves nothing, since placeIn() must have at least one byte to choose from.
    std::string spoil(std::string bytes, int mostBlows) {
        for (int blows = 1 + chance_.below(mostBlows); blows > 0 && !bytes.empty(); --blows) {
            strike(bytes);
        }
        return bytes;
    }

private:
    // `count` is no blow but the number of them, so it must stay last: strike() draws a number
    // below it.
    enum class Blow { flipBit, setByte, overwrite, insert, erase, blank, stutter, cutOff, count };

    void strike(std::string& bytes) {
        const std::size_t at = placeIn(bytes);
        // The inner draw picks an exponent from 0 to 9, which favours short lengths but lets some
        // reach 512. With an exponent of 3, for example, the length is 1 to 8. The cap keeps the
        // range within the text, so a blow at the last byte has length 1.
        const std::size_t length = std::min<std::size_t>(1 + chance_.below(1 << chance_.below(10)), bytes.size() - at);
        const std::string& scrap = chance_.oneOf(scraps_);
        switch (static_cast<Blow>(chance_.below(static_cast<int>(Blow::count)))) {
        case Blow::flipBit:
            bytes[at] = static_cast<char>(bytes[at] ^ (1 << chance_.below(8)));
            break;
        case Blow::setByte:
            bytes[at] = static_cast<char>(chance_.below(256));
            break;
        case Blow::overwrite:
            // The count is cut off at the end of the text, so a scrap near the end makes the text
            // longer: four bytes written at index 1 of a two-byte text leave five.
            bytes.replace(at, scrap.size(), scrap);
            break;
        case Blow::insert:
            bytes.insert(at, scrap);
            break;
        case Blow::erase:
            bytes.erase(at, length);
            break;
        case Blow::blank:
            bytes.replace(at, length, length, '\0');
            break;
        case Blow::stutter:
            // The number of repeats is drawn like the length, with exponents up to 11: often
            // small, sometimes none, at most 2047.
            bytes.insert(at, repeated(bytes.substr(at, length), chance_.below(1 << chance_.below(12))));
            break;
        default:
            // This is `cutOff`. Only about three times in ten does it shorten the text, to nothing
            // if `at` is 0; otherwise the size stays as it is and the blow has no effect.
            bytes.resize(chance_.chance(0.3) ? at : bytes.size());
        }
    }

    /// Beside something other than zeros, of which a store's file mostly consists.
    std::size_t placeIn(const std::string& bytes) {
        int at = 0;
        // The first draw is made whatever byte 0 holds. The limit of 100 tries ends the search in
        // text that is all zeros.
        for (int tries = 0; tries < 100 && (tries == 0 || bytes[at] == '\0'); ++tries) {
            at = chance_.below(static_cast<int>(bytes.size()));
        }
        return std::max(at - chance_.below(2), 0);
    }

    Random chance_;
    std::vector<std::string> scraps_;
};

/// Starts the game and takes the daily wheel's prize, if there is one.
void enterLobby(Harness& game) {
    game.start();
    game.wait(SPLASH_TIME);
    if (game.showing("dailySpin")) {
        game.tap("dailySpin.bonusSpinBtn");
        game.waitUntil([&] { return game.showing("dailySpin.collectBtn"); });
        game.tap("dailySpin.collectBtn");
    }
}

/// A visit that reads or writes nearly every key of both stores.
void visit(Harness& game) {
    enterLobby(game);
    // Each button leads on to the next: the leaderboard is opened and closed, then a machine is
    // opened and spun. An advertisement that has come up is dismissed before the next tap.
    for (const char* button : {"lobbyLeaderBoard", "closeButtonBtn", "doublePantherMachineBtn", "spin_btn"}) {
        EXPECT_TRUE(game.tap(button)) << button;
        game.wait(SPLASH_TIME);
        if (game.showing("interstitialAd")) {
            game.back();
        }
    }
    game.quit();
}

/// A player's data folder as an orderly quit leaves it, and as a kill does: with a log beside each file.
class DamagedStores : public testing::Test {
protected:
    DamagedStores() {
        Harness game({.dataDir = closed.path(), .device = true});
        visit(game);
        // The copy is taken while `game` still exists and holds its stores open, which is why it
        // has the logs. The files in `closed` are only finished off when `game` is destroyed at
        // the end of the constructor.
        fs::copy(closed.path(), killed.path());
    }

    static void spoil(const fs::path& file, Vandal& vandal) {
        std::ostringstream bytes;
        bytes << std::ifstream(file).rdbuf();
        std::ofstream(file) << vandal.spoil(bytes.str(), 2);
    }

    static std::vector<fs::path> filesIn(const fs::path& folder) {
        std::vector<fs::path> files(fs::directory_iterator(folder), {});
        // A directory is listed in no particular order, and a seed must pick the same file on each
        // run.
        std::ranges::sort(files);
        return files;
    }

    /// The game can be played on what is in the folder, and keeps what comes of it.
    static void expectPlayable(const fs::path& folder) {
        // The clock is 25 hours past the default one, under which the fixture made the files, so
        // the game comes back on a later day.
        const Harness::Options options{.dataDir = folder, .now = HarnessOptions().now + 25h, .device = true};
        Store::Values played;
        std::string deviceId;
        {
            Harness game(options);
            visit(game);
            EXPECT_GE(game.profile().balance(), 0);
            // Both are copied out inside the block, because the first game must be gone before the
            // next one opens the same folder.
            played = game.store().values();
            deviceId = game.services().bannerNetwork.deviceId();
        }
        // This game is never started, so its values are what it read from the files.
        const Harness nextRun(options);
        EXPECT_EQ(nextRun.store().values(), played);
        EXPECT_EQ(nextRun.services().bannerNetwork.deviceId(), deviceId);
    }

    TemporaryFolder closed;
    TemporaryFolder killed;
};

TEST_F(DamagedStores, LeaveAGameThatPlaysAndSaves) {
    playRounds(20, [&](std::uint64_t seed) {
        Random chance(~seed);
        Vandal vandal(seed, {"\xFF\xFF\xFF\xFF", "\x7F\xFF\xFF\xFF\xFF\xFF\xFF\xFF", "\x80", "\x07", "score", "-"});
        const TemporaryFolder data;
        fs::copy(chance.chance(0.75) ? closed.path() : killed.path(), data.path());
        spoil(chance.oneOf(filesIn(data.path())), vandal);
        expectPlayable(data.path());
    });
}

TEST_F(DamagedStores, SoDoSoundFilesWithAbsurdValues) {
    using Whole = std::numeric_limits<std::int64_t>;
    // The files themselves stay well formed. The values are drawn without regard to a key's type,
    // so a date may come back as text or a count as infinity.
    const Store::Value absurd[] = {Whole::min(),
                                   Whole::max(),
                                   std::int64_t{-1},
                                   std::int64_t{0},
                                   std::int64_t{1} << 31,
                                   1e308,
                                   -1e308,
                                   0.5,
                                   HUGE_VAL,
                                   "",
                                   "\xFF",
                                   Date::min(),
                                   Date::max()};
    playRounds(20, [&](std::uint64_t seed) {
        Random chance(seed);
        const TemporaryFolder data;
        fs::copy(closed.path(), data.path());
        {
            // Used only for its store: the game is not started, and the block closes it before
            // expectPlayable() opens the folder.
            const Harness editor({.dataDir = data.path()});
            for (const char* key : {"score", "levelNumber", "diamond", "piggyAmount", "totalTicket", "adStatus",
                                    "soundStatus", "bonusOldDate", "consecutiveDays", "lastPlayed", "progressive"}) {
                if (chance.evenChance()) {
                    editor.store().set(key, chance.oneOf(absurd));
                }
            }
            editor.store().flush();
        }
        expectPlayable(data.path());
    });
}

std::function<void(httplib::Server&)> alwaysAnswering(const std::string& body) {
    // Both lambdas keep their own copy of the body, as requests arrive after this function has
    // returned.
    return [body](httplib::Server& server) {
        server.Get(".*", [body](const httplib::Request&, httplib::Response& response) { response.body = body; });
    };
}

TEST(DamagedReplies, OfTheGeolocationServiceStillDecideTheAdGate) {
    playRounds(10, [](std::uint64_t seed) {
        Vandal vandal(seed, {"[", "{\"a\":", "\"", "\\u", "\\ud800", "1e999", "null", "\"countryCode\":", "\xC3", ","});
        const std::string reply =
            vandal.spoil(R"({"city": "K\u00f6ln", "place": [50.9, 6.9e0], "countryCode": "DE", "proxy": false})", 3);
        const LoopbackServer server(alwaysAnswering(reply));
        Harness game({.geoServer = server.url("")});
        game.start();
        // Either verdict will do, but one has to be reached even if the reply cannot be read.
        ASSERT_TRUE(game.waitUntil([&] { return game.profile().adStatus.get().has_value(); }));
        EXPECT_THAT(game.profile().adStatus.get(), testing::AnyOf("yesAd", "noAd"));
    });
}

TEST(DamagedReplies, OfTheScoreServerStillShowScrollAndClose) {
    const std::string page = leaderboardPage({{"first", 9'000'000, 40}, {"me", 15'000, 2}, {"third", 50, 1}}, "me");
    const std::vector<std::string> scraps = {"<table>",
                                             "</table>",
                                             "<tr>",
                                             "<td colspan=9>",
                                             "<td width=100%>",
                                             "</td>",
                                             "<thead>",
                                             "</div>",
                                             "<li>",
                                             "<ol>",
                                             "<br>",
                                             "<body>",
                                             "<b>",
                                             "<a>",
                                             "<p>",
                                             "<style>",
                                             "</style>",
                                             "<!--",
                                             "&#",
                                             "\"",
                                             "\xF0\x9F",
                                             "{",
                                             "}",
                                             "99999",
                                             ";display:inline;",
                                             ";display:none;",
                                             ";width:0;",
                                             ";line-height:0;",
                                             ";font-size:0;",
                                             ";white-space:pre;",
                                             ";border-collapse:collapse;",
                                             ";border:999px solid;",
                                             ";list-style:upper-roman;",
                                             "} * {",
                                             ":nth-child(odd)"};
    playRounds(20, [&](std::uint64_t seed) {
        const LoopbackServer server(alwaysAnswering(Vandal(seed, scraps).spoil(page, 40)));
        Harness game({.scoreServer = server.url("")});
        enterLobby(game);
        game.tap("lobbyLeaderBoard");
        ASSERT_TRUE(game.waitUntil([&] { return !game.showing("webView.loadingNote"); }));
        // Even seeds scroll absurdly far and odd ones not at all. As 15 is odd, the seeds drawn
        // below can be of both kinds: 16 is scrolled, 31 is not.
        game.stage().scroll(VIEWPORT.centre(), seed % 2 == 0 ? -1e9 : 0);
        // Drawing takes far longer than all the rest, so only some of the pages are drawn.
        if (seed % 15 == 1) {
            game.colourAt(VIEWPORT.centre());
        }
        game.tap("closeButtonBtn");
        EXPECT_FALSE(game.showing("webView"));
    });
}

} // namespace
} // namespace quellory
