/*
 * Checks what a rewarded video gives and which screen shows it. Each test starts in the lobby,
 * opens a screen, and gets a video through the shell or a button. It then watches or skips the
 * video, or reports a reward to the shell directly, and reads the balance, the run state and the
 * texts. Several tests remove the asking screen in between, since the reward must not depend on
 * it.
 */
#include "common/RewardCodes.h"
#include "shell/ShellTest.h"

namespace quellory {
namespace {

class Rewards : public ShellTest {
protected:
    Rewards() { enterLobby(); }

    // `after` is either an amount of credits or one of the reward codes.
    void askForVideo(const std::string& screen, Credits before, Credits after) {
        ASSERT_TRUE(shell().displayIncentivizedAd(before, after, game.get<Screen>(screen)));
    }

    // Goes by position, because these parts stay in the display tree when out of use, at or beyond
    // the right edge.
    bool onStage(const std::string& path) { return game.get(path).x < STAGE_AREA.width; }
};

TEST_F(Rewards, CreditsGoToTheScreenThatAskedAndSurviveLeavingIt) {
    openMachine();
    askForVideo("game18", 1'200, 2'400);
    // A skipped video still pays the `before` amount: 10,000 + 1,200 = 11,200.
    skipVideo();
    leaveByBackKey();
    EXPECT_EQ(game.text("lobby.totalCredits"), "11,200");

    tap("blackJackBtn");
    askForVideo("blackJackGame", 0, 10'000);
    watchVideo();
    // Part of the 10,000 must still be outstanding here, or the check after quitting would prove
    // nothing. Quitting has to bring the balance to 11,200 + 10,000.
    ASSERT_LT(profile.balance(), 21'200);
    game.quit();
    EXPECT_EQ(profile.balance(), 21'200);
}

TEST_F(Rewards, CreditsForAScreenThatHasGoneShowOnTheOneThatIsThere) {
    openMachine();
    askForVideo("game18", 0, 1'234);
    // Replaces the machine while its video is still up, so the reward arrives after the asking
    // screen has gone.
    shell().openLobby(game.get<Screen>("game18"), false);
    watchVideo();
    EXPECT_EQ(profile.balance(), 11'234);
    EXPECT_EQ(game.text("lobby.totalCredits"), "11,234");

    tap("blackJackBtn");
    // Reports a reward that no screen has asked for since the last one was paid; the open table
    // must show it.
    shell().onVideoAdFinished(10'000);
    game.wait(2s);
    EXPECT_EQ(profile.balance(), 21'234);
    EXPECT_EQ(game.text("blackJackGame.totalCredits"), "21,234");
}

TEST_F(Rewards, LateCodesTouchNoScreenThatHasGoneAndLoseNothing) {
    profile.piggyAmount.save(700);
    openMachine();
    askForVideo("game18", 0, 0);
    skipVideo();
    leaveByBackKey();
    openMachine();
    // These reach a new `game18`, not the one that asked. The double win, the ticket and the 700
    // from the piggy still count, but the level boost does not start on the new machine.
    for (const Credits code :
         {DOUBLE_WIN_REWARD_CODE, LEVEL_BOOST_REWARD_CODE, PIGGY_BREAK_REWARD_CODE, TICKET_REWARD_CODE}) {
        shell().onVideoAdFinished(code);
    }
    game.wait(5s);
    EXPECT_TRUE(shell().run().doubleTimerActive);
    EXPECT_FALSE(onStage("twoXMc"));
    EXPECT_EQ(profile.totalTicket.get(), 1);
    EXPECT_EQ(game.text("game18.totalCredits"), "10,700");
}

TEST_F(Rewards, DoubleWinTakesTheVideoButtonsPlaceForAMinute) {
    openMachine();
    tap("game18.videoBtn");
    watchVideo();
    game.wait(1s);
    EXPECT_EQ(game.text("doubleTimeLeftText"), "59 Sec");
    // Brings the time since the grant to 59 s, so the checks sit one second before the end and
    // then right on it.
    game.wait(58s);
    EXPECT_TRUE(shell().run().doubleTimerActive);
    EXPECT_TRUE(onStage("doubleTimeLeftText"));
    EXPECT_FALSE(onStage("game18.videoBtn") || game.showing("light4"));
    game.wait(1s);
    EXPECT_FALSE(shell().run().doubleTimerActive);
    EXPECT_FALSE(onStage("doubleTimeLeftText"));
    EXPECT_TRUE(onStage("game18.videoBtn") && game.showing("light4"));
}

TEST_F(Rewards, DoubleWinOutlastsItsMachineAndANewGrantRestartsIt) {
    openMachine();
    tap("game18.videoBtn");
    watchVideo();
    leaveByBackKey();
    openMachine();
    EXPECT_TRUE(shell().run().doubleTimerActive);
    // The double win runs on, but the newly opened machine shows its video button and not the
    // countdown.
    EXPECT_FALSE(onStage("doubleTimeLeftText"));

    tap("game18.videoBtn");
    watchVideo();
    // More than a minute after the first grant, as two splashes and a second video lie between, so
    // a timer still running here must be the restarted one.
    game.wait(58s);
    EXPECT_TRUE(shell().run().doubleTimerActive);
    game.wait(2s);
    EXPECT_FALSE(shell().run().doubleTimerActive);
}

TEST_F(Rewards, TheLevelBoostDoublesExperienceForThreeMinutesAndIsOfferedAgain) {
    openMachine();
    askForVideo("game18", 0, LEVEL_BOOST_REWARD_CODE);
    watchVideo();
    shell().run().firstLevelBoost = true;
    tap("spin_btn");
    // A boosted spin gives 2, and the spin after the boost adds 1 to make 3.
    EXPECT_EQ(profile.diamond.get(), 2);
    game.wait(179s);
    EXPECT_TRUE(onStage("twoXMc"));
    game.wait(1s);
    EXPECT_FALSE(onStage("twoXMc"));
    // The offer has to be closed before the machine can be spun again.
    tap("level2xPopUp.okBtn");
    tap("spin_btn");
    EXPECT_EQ(profile.diamond.get(), 3);
}

TEST_F(Rewards, TheLevelBoostEndsWithItsMachine) {
    openMachine();
    askForVideo("game18", 0, LEVEL_BOOST_REWARD_CODE);
    watchVideo();
    leaveByBackKey();
    openMachine();
    tap("game18.settingsBtn");
    game.wait(2s);
    EXPECT_FALSE(onStage("twoXMc"));
    // Waits longer than the boost lasts: had its timer outlived the old machine, the offer would
    // appear by now.
    game.wait(180s);
    EXPECT_EQ(game.find("level2xPopUp"), nullptr);
}

} // namespace
} // namespace quellory
