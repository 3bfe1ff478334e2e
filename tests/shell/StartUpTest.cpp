/*
 * Checks the game from its start: the defaults of a new profile, the splash, the sound in and out
 * of the background, and the toast. Tests on `StartUp` use the returning player on a device. The
 * two on a bare `Harness` need what that player rules out, an untouched profile or a desktop.
 */
#include "shell/ShellTest.h"

namespace quellory {
namespace {

using StartUp = ShellTest;

TEST(FirstStart, WritesTheDefaultsAndShowsTheWheelOverTheLobby) {
    Harness game;
    game.start();
    game.wait(SPLASH_TIME);

    const Profile& profile = game.profile();
    EXPECT_EQ(profile.score.get(), Credits(15'000));
    EXPECT_EQ(profile.piggyAmount.get(), Credits(0));
    EXPECT_EQ(profile.totalTicket.get(), 0);
    EXPECT_EQ(profile.levelNumber.get(), 1);
    EXPECT_EQ(profile.consecutiveDays.get(), 1);
    EXPECT_EQ(profile.adStatus.get(), "yesAd");
    // These stay unset after the first start, which the game must treat differently from a stored
    // value.
    EXPECT_FALSE(profile.diamond.get() || profile.soundStatus.get() || profile.lastPlayed.get());
    EXPECT_EQ(game.text("lobby.totalCredits"), "15,000");
    // The wheel's button is the sole control that takes a tap, so the lobby beneath is blocked.
    EXPECT_THAT(game.tappable(), ElementsAre(testing::EndsWith("bonusSpinBtn")));
    EXPECT_THAT(game.events("social"), ElementsAre("initialise"));
}

TEST_F(StartUp, TheSplashBlocksTheLobbyForSevenTicks) {
    game.start();
    // Seven ticks in 3500 ms make 500 ms each, so one frame before the end six have passed and the
    // bar stands at 0.9.
    game.wait(SPLASH_TIME - FRAME_TIME);
    EXPECT_NEAR(game.get("loaderBar").scaleX, 0.9, 1e-9);
    EXPECT_THAT(game.tappable(), IsEmpty());
    game.wait(FRAME_TIME);
    EXPECT_EQ(game.find("splashScreenLoader"), nullptr);
    EXPECT_THAT(game.events("http"), IsEmpty()) << "the stored ad gate is not asked again";
}

TEST_F(StartUp, TheBackgroundIsSilentAndComingBackRespectsTheSwitch) {
    enterLobby();
    game.deactivate();
    EXPECT_EQ(game.sounds().volume(), 0);
    game.activate();
    EXPECT_EQ(game.sounds().volume(), 1);
    EXPECT_TRUE(game.lifeCycle().screenKeptAwake());

    // With the switch off, coming back must not restore the volume.
    profile.soundStatus.save("off");
    game.deactivate();
    game.activate();
    EXPECT_EQ(game.sounds().volume(), 0);
}

TEST_F(StartUp, AStoredSoundSwitchHoldsFromTheStart) {
    profile.soundStatus.save("off");
    game.start();
    EXPECT_EQ(game.sounds().volume(), 0);
}

TEST(Desktop, HasNeitherBackgroundNorExitQuestionNorReminders) {
    Harness game;
    game.profile().bonusOldDate.save(game.stage().now());
    game.start();
    game.wait(SPLASH_TIME);
    game.deactivate();
    // Without a device, losing focus leaves the sound on.
    EXPECT_EQ(game.sounds().volume(), 1);
    // False means that the game did not handle the key.
    EXPECT_FALSE(game.back());
    EXPECT_TRUE(game.tap("hourlyBonusMc.collectBtn"));
    EXPECT_THAT(game.events("notification"), IsEmpty());
}

TEST_F(StartUp, EachToastLastsItsOwnTime) {
    enterLobby();
    shell().showToast();
    const Ref first = game.get("noVideoToast");
    game.wait(1s);
    shell().showToast();
    // Now 2.5 s after the first toast and 1.5 s after the second: the first must go without taking
    // the second along. One second later the second has reached the same age and is gone too.
    game.wait(1500ms);
    EXPECT_FALSE(first);
    EXPECT_TRUE(game.showing("noVideoToast"));
    game.wait(1s);
    EXPECT_FALSE(game.showing("noVideoToast"));
}

} // namespace
} // namespace quellory
