#include "common/CreditsText.h"
#include "harness/Harness.h"
#include "host/AssetFolder.h"
#include "support/TemporaryFolder.h"
#include "window/Desktop.h"
#include "window/Look.h"

#include <gmock/gmock.h>

#include <thread>

namespace quellory {
namespace {

constexpr Credits STARTING_BALANCE = 15'000;
constexpr Credits DAILY_PRIZES[] = {1'000, 2'000, 3'000, 4'000, 5'000, 7'000, 10'000, 12'000, 20'000, 25'000, 50'000};
constexpr Credits BET = 50;
constexpr Credits SMALLEST_WIN = 25;
/// Long enough for a splash screen to go, and for anything that slides in to arrive.
constexpr Duration SETTLING_TIME = 5s;
/// Two looks that are closer than this show the same thing.
constexpr double ALIKE = 12;

Look lookOf(Harness& game, const std::string& path) {
    DisplayObject& object = game.get(path);
    return {game.picture(), object.toStage().map(object.bounds())};
}

/// How one text field looks with each of several amounts in it, so that it can be read off a picture.
class AmountReader {
public:
    void learn(Harness& game, const std::string& path, Credits amount) {
        setText(game.get<TextField>(path), amount);
        looks_.emplace(amount, lookOf(game, path));
    }

    Credits read(const Pixels& picture) const {
        return std::ranges::min_element(looks_, {}, [&](const auto& each) { return each.second.distanceTo(picture); })
            ->first;
    }

private:
    std::map<Credits, Look> looks_;
};

/// A new player's first minutes without a window, to learn where each thing is and what it looks like.
/// The real game can then be played by eye, however fast it runs and whatever its luck.
class Rehearsal {
public:
    Rehearsal() {
        game_.start();
        learnAndTap("dailySpin.bonusSpinBtn");
        game_.waitUntil([this] { return game_.showing("collectBtn"); });
        learn("dailySpin.collectBtn");
        for (const Credits each : DAILY_PRIZES) {
            prize.learn(game_, "dailySpin.winningText", each);
        }
        game_.tap("dailySpin.collectBtn");
        learnPopUp("ratePage", "laterBtn");
        learnAndTap("lobby.doublePantherMachineBtn");
        learnAndTap("interstitialAd.closeBtn");
        learn("game18.spin_btn");
        learn("game18.lobbyBtn");
        for (const Credits each : DAILY_PRIZES) {
            balanceAtMachine.learn(game_, "game18.totalCredits", STARTING_BALANCE + each);
        }
        learnPopUp("level2xPopUp", "okBtn");
        spinUntilTheWheelOpens();
        learnAndTap("spinGame.spinBtn");
        game_.waitUntil([this] { return game_.showing("wheelBonusPop"); });
        learn("wheelBonusPop.collectBtn");
    }

    const Look& operator[](const std::string& path) const { return looks_.at(path); }

    AmountReader prize;
    AmountReader balanceAtMachine;

private:
    void learn(const std::string& path) {
        game_.wait(SETTLING_TIME);
        looks_.emplace(path, lookOf(game_, path));
    }

    void learnAndTap(const std::string& path) {
        learn(path);
        game_.tap(path);
    }

    void learnPopUp(const std::string& symbol, const std::string& button) {
        Clip& popUp = game_.stage().root().add<Clip>(symbol);
        learn(symbol + '.' + button);
        popUp.remove();
    }

    void spinUntilTheWheelOpens() {
        for (int tries = 0; tries < 1000 && (!game_.showing("spinGame") || game_.showing("okBtn")); ++tries) {
            game_.tap(game_.showing("okBtn") ? "okBtn" : "spin_btn");
            game_.wait(4 * SETTLING_TIME);
        }
    }

    Harness game_;
    std::map<std::string, Look> looks_;
};

class RealWindow : public testing::Test {
protected:
    /// Only a game that is stuck takes this long over one step, however busy the computer is.
    static constexpr auto PATIENCE = 120s;

    void await(const std::string& what, const std::function<bool()>& done) {
        const auto end = std::chrono::steady_clock::now() + PATIENCE;
        while (!done()) {
            if (std::chrono::steady_clock::now() > end) {
                throw std::runtime_error("waited in vain for " + what);
            }
            std::this_thread::sleep_for(100ms);
        }
    }

    bool shows(const std::string& path) { return rehearsal[path].distanceTo(desktop.picture()) < ALIKE; }

    /// Gives the picture in which it was seen.
    Pixels awaitSight(const std::string& path) {
        Pixels picture(0, 0);
        await(path, [&] {
            picture = desktop.picture();
            return rehearsal[path].distanceTo(picture) < ALIKE;
        });
        return picture;
    }

    void clickOn(const std::string& path) {
        const Point place = stageIn(desktop.picture()).map(rehearsal[path].area().centre());
        desktop.click(static_cast<int>(place.x), static_cast<int>(place.y));
    }

    void click(const std::string& path) {
        awaitSight(path);
        clickOn(path);
    }

    /// Takes the lobby button as soon as it is lit, and deals with whatever chance puts in the way.
    void goBackToTheLobby() {
        await("the lobby", [this] {
            for (const char* path : {"spinGame.spinBtn", "wheelBonusPop.collectBtn", "level2xPopUp.okBtn",
                                     "game18.lobbyBtn", "ratePage.laterBtn"}) {
                if (shows(path)) {
                    clickOn(path);
                }
            }
            return shows("lobby.doublePantherMachineBtn");
        });
    }

    Rehearsal rehearsal;
    TemporaryFolder data;
    Desktop desktop;
};

TEST_F(RealWindow, ANewPlayersFirstMinutesEndUpInTheProfile) {
    auto program = ChildProcess::running({checkedAssetFolder().parent_path() / "quellory", "--data-dir", data.path()});
    await("the window", [&] { return desktop.findWindow("Quellory"); });
    click("dailySpin.bonusSpinBtn");
    awaitSight("dailySpin.collectBtn");
    // From here on the stage is smaller, and has a bar on either side.
    desktop.resize(900, 700);
    const Credits beforeSpin = STARTING_BALANCE + rehearsal.prize.read(awaitSight("dailySpin.collectBtn"));
    clickOn("dailySpin.collectBtn");

    click("lobby.doublePantherMachineBtn");
    click("interstitialAd.closeBtn");
    EXPECT_EQ(rehearsal.balanceAtMachine.read(awaitSight("game18.spin_btn")), beforeSpin);
    clickOn("game18.spin_btn");
    goBackToTheLobby();
    const Pixels lastSeen = desktop.picture();

    desktop.close();
    await("the program to end", [&] { return program.hasEnded(); });
    EXPECT_EQ(program.outcome(), "exit 0");

    Harness nextRun({.dataDir = data.path()});
    const Profile& profile = nextRun.profile();
    EXPECT_EQ(profile.diamond.get(), 1) << "the points of one spin";
    EXPECT_EQ(profile.piggyAmount.get(), 3) << "and the piggy's share of its bet";
    EXPECT_EQ(profile.levelNumber.get(), 1);
    EXPECT_EQ(profile.consecutiveDays.get(), 1);
    EXPECT_EQ(profile.adStatus.get(), "yesAd");
    const Credits saved = profile.balance();
    EXPECT_GE(saved, beforeSpin - BET);

    nextRun.start();
    nextRun.wait(SETTLING_TIME);
    AmountReader balanceInLobby;
    for (const Credits each : {saved, saved - SMALLEST_WIN, saved + SMALLEST_WIN, beforeSpin, beforeSpin - BET}) {
        balanceInLobby.learn(nextRun, "lobby.totalCredits", each);
    }
    EXPECT_EQ(balanceInLobby.read(lastSeen), saved);
}

} // namespace
} // namespace quellory
