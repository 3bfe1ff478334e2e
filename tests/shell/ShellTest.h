#pragma once

#include "harness/Harness.h"
#include "shell/Main.h"

#include <gmock/gmock.h>

namespace quellory {

using testing::Contains;
using testing::ElementsAre;
using testing::IsEmpty;

inline constexpr Duration SPLASH_TIME = 3500ms;

/// The whole game on a phone, for a player who has had today's wheel, has rated the game, and sees
/// no banners or interstitials. A test changes the profile as it needs and then calls `enterLobby`.
class ReturningPlayer {
public:
    ReturningPlayer() {
        profile.score.save(10'000);
        profile.bonusOldDate.save(game.stage().now());
        profile.ratedStatus.save("rated");
        profile.adStatus.save("noAd");
    }

    void enterLobby() {
        game.start();
        game.wait(SPLASH_TIME);
        game.events();
    }

    void tap(const std::string& path) { ASSERT_TRUE(game.showing(path) && game.tap(path)) << path; }

    void closeInterstitial() {
        if (game.find("interstitialAd") != nullptr) {
            tap("interstitialAd.closeBtn");
        }
    }

    void waitOutSplash() {
        closeInterstitial();
        game.wait(SPLASH_TIME);
    }

    /// Opens `game18`.
    void openMachine() {
        tap("doublePantherMachineBtn");
        waitOutSplash();
    }

    void leaveByBackKey() {
        game.back();
        waitOutSplash();
    }

    void watchVideo() {
        game.wait(6s);
        tap("rewardedAd.closeBtn");
        game.wait(FRAME_TIME);
    }

    void skipVideo() {
        tap("rewardedAd.closeBtn");
        game.wait(FRAME_TIME);
    }

    Main& shell() { return game.get<Main>("Main"); }

    Harness game{{.device = true}};
    Profile& profile = game.profile();
};

class ShellTest : public testing::Test, public ReturningPlayer {};

} // namespace quellory
