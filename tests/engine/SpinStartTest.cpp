/*
 * A spin has to be paid for before it starts, and these tests follow that from the bet ladder
 * through the stake, the locked buttons and the piggy to the refusal when credits run out. They
 * write the profile and the shell's state directly, tap buttons by name and then read the
 * displays, the balance and the calls the shell has recorded. The tests for an empty purse share
 * the same helpers but begin with too little for any bet.
 */
#include "engine/EngineFixture.h"

namespace quellory {
namespace {

using testing::ElementsAre;
using testing::IsEmpty;

class SpinStartTest : public EngineFixture {
protected:
    Credits piggy() const { return shell.profile.piggyAmount.valueOr(0); }
};

TEST_F(SpinStartTest, AFirstVisitMendsTheProfileAndShowsTheBanner) {
    // A first visit needs a profile that no machine has used yet, so this test builds a stage and
    // store of its own.
    Harness fresh;
    FakeShell freshShell(fresh.stage(), fresh.store());
    freshShell.profile.diamond.save(-3);
    freshShell.profile.levelNumber.save(0);
    // The machine is removed as soon as it is added, so the mending of -3 to 0 and of level 0 to 1
    // cannot depend on a frame being played.
    fresh.stage().root().add<slotMachine>(freshShell, findMachine("game1")->define()).remove();

    EXPECT_EQ(freshShell.profile.balance(), 25'000);
    EXPECT_EQ(freshShell.profile.diamond.get(), 0);
    EXPECT_EQ(freshShell.profile.levelNumber.get(), 1);
    EXPECT_THAT(freshShell.takeCalls(), ElementsAre("test1", "remove2xTimer"));
}

TEST_F(SpinStartTest, TheShellsButtonsAndTheBackKeyStayLiveDuringASpin) {
    tap("lobbyBtn");
    startSpin(NO_WIN);
    // The spin locks this button, yet the back key still leads to the lobby: that is the second
    // openLobby below.
    EXPECT_FALSE(game.tap("lobbyBtn"));
    tap("settingsBtn");
    tap("leaderBoardBtn");
    tap("videoBtn");
    game.back();
    EXPECT_THAT(shell.takeCalls(),
                ElementsAre("openLobby", "openSettingsPage", "showLeaderBoard", "video 0 4999", "openLobby"));
}

TEST_F(SpinStartTest, TheLadderEndsAtHalfAMillionOutsideTheHighRollerRoom) {
    tap("betMinus");
    Names ladder;
    // There are eleven steps but twelve readings, so the last one shows that plus does nothing at
    // the top.
    for (int step = 0; step < 12; ++step) {
        ladder.push_back(game.text("bet"));
        tap("betPlus");
    }
    EXPECT_THAT(ladder, ElementsAre("50", "100", "500", "1000", "5000", "10000", "25000", "50000", "100000", "250000",
                                    "500000", "500000"));
    shell.state.highMode = true;
    tap("betPlus", 4);
    EXPECT_EQ(game.text("bet"), "10000000");
    tap("betMinus");
    EXPECT_EQ(game.text("bet"), "5000000");
    open("game1");
    EXPECT_EQ(game.text("bet"), "50");
}

TEST_F(SpinStartTest, MaxBetIsTheLargestStepTheBalanceCovers) {
    struct Case {
        Credits balance;
        bool highMode;
        Credits bet;
    };
    // The rows share one machine, so their order counts: 30 covers no step and the bet is still
    // the 500 of the row before, while a balance of 0 brings it down to 50. A balance equal to a
    // step covers it, as 500 shows against 499.
    for (const Case& each : std::vector<Case>{{20'000'000, false, 500'000},
                                              {7'000'000, true, 5'000'000},
                                              {499, false, 100},
                                              {500, false, 500},
                                              {30, false, 500},
                                              {0, false, 50}}) {
        shell.profile.score.save(each.balance);
        shell.state.highMode = each.highMode;
        tap("betMax_btn");
        EXPECT_EQ(machine->betMoney(), each.bet) << each.balance.digits();
    }
}

TEST_F(SpinStartTest, ASpinTakesTheBetAtOnceAndLocksTheButtonsUntilItIsOver) {
    // This spin wins back its own stake, so the balance is whole again when the bet rises to 100.
    spinTo(PAYS_50);
    tap("betPlus");
    startSpin(NO_WIN);
    EXPECT_EQ(balance(), BALANCE - 100);
    EXPECT_EQ(game.text("totalCredits"), "99,900");
    EXPECT_EQ(game.text("winnerPaid"), "0");
    EXPECT_FALSE(game.showing("doubleBtn"));
    // The count starts at 1, so two spins make it 3.
    EXPECT_EQ(shell.state.totalSpins, 3);

    game.wait(SPIN_TIME - FRAME_TIME);
    EXPECT_THAT(liveButtons(), IsEmpty());
    game.wait(FRAME_TIME);
    EXPECT_EQ(liveButtons().size(), 5);
    EXPECT_FALSE(game.showing("doubleBtn"));
}

TEST_F(SpinStartTest, ALoweredBetIsWhatThePiggyTheExperienceAndTheWinGoBy) {
    shell.profile.score.save(120);
    // Ten steps lead from 50 to 500,000, far more than the balance of 120. The spin then lowers
    // the bet to 100, the largest step that 120 covers, and everything below is reckoned from
    // that.
    tap("betPlus", 10);
    startSpin(PAYS_50);
    EXPECT_EQ(game.text("bet"), "100");
    EXPECT_EQ(balance(), 20);
    EXPECT_EQ(piggy(), 5);
    EXPECT_EQ(shell.profile.diamond.get(), 2);
    waitForRest();
    EXPECT_EQ(balance(), 120);
}

TEST_F(SpinStartTest, ThePiggyRoundsUpAndLooksInOnEveryTenthSpin) {
    const DisplayObject& pig = game.get("piggyAnim");
    for (int spin = 1; spin <= 20; ++spin) {
        startSpin(NO_WIN);
        game.wait(1s);
        EXPECT_EQ(pig.y, spin % 10 == 0 ? 91 : -63.5) << spin;
        game.wait(1s);
        EXPECT_EQ(pig.y, -63.5);
    }
    // The piggy's share of a 50 bet is 2.5, rounded up to 3 on each spin. Rounding only the sum
    // would give 50 instead of 60.
    EXPECT_EQ(piggy(), 20 * 3);
}

class OutOfCreditsTest : public SpinStartTest {
protected:
    // One credit less than the smallest bet, so the first tap on spin is refused.
    OutOfCreditsTest() { shell.profile.score.save(49); }
};

TEST_F(OutOfCreditsTest, ARefusedSpinCostsNothingAndCountsDownToTheRefill) {
    // The odd 600 ms show that part seconds are dropped: 61.6 s reads 01 : 01, and 53 s later 8.6
    // s reads 00 : 08. Another 9 s go past the end, where the clock holds at zero.
    shell.profile.lastPlayed.save(game.stage().now() + 61'600ms);
    tap("spin_btn");
    EXPECT_EQ(game.text("bonusTimeLeft"), "01 : 01");
    EXPECT_FALSE(game.showing("outOfCredits.collectBtn"));
    EXPECT_FALSE(game.tap("spin_btn"));
    EXPECT_EQ(shell.state.totalSpins, 1);
    EXPECT_EQ(piggy(), 0);

    game.wait(53s);
    EXPECT_EQ(game.text("bonusTimeLeft"), "00 : 08");
    game.wait(9s);
    EXPECT_EQ(game.text("bonusTimeLeft"), "00 : 00");
    EXPECT_TRUE(game.showing("refillReady") && !game.showing("refillComing"));
    EXPECT_FALSE(game.showing("outOfCredits.okBtn"));
    EXPECT_EQ(collect("outOfCredits.collectBtn"), 500);
    EXPECT_EQ(balance(), 549);
}

TEST_F(OutOfCreditsTest, TheRefillRestartsTheHourAndTheOtherButtonsPayNothingThemselves) {
    tap("spin_btn");
    collect("outOfCredits.collectBtn");
    // The refill has just paid 500, which would cover a bet, so the balance is emptied to have the
    // next spin refused too.
    shell.profile.score.save(0);

    tap("spin_btn");
    EXPECT_THAT(game.text("bonusTimeLeft"), testing::StartsWith("59 : "));
    EXPECT_EQ(collect("outOfCredits.okBtn"), 0);
    tap("spin_btn");
    EXPECT_EQ(collect("noCreditWatch"), 0);
    EXPECT_THAT(shell.takeCalls(), ElementsAre("video 0 10000"));
    EXPECT_THAT(popUps(), IsEmpty());
}

} // namespace
} // namespace quellory
