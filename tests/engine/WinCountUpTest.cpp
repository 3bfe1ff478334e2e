/*
 * Money reaches the balance through a count-up, and these tests follow its speed, its sounds, its
 * factors and its order. A spin's win takes the box multiplier and the double-win factor, while
 * credits, prizes and refills come in plain. An amount that arrives during another count waits for
 * it, so the tests with several sources check the sum once all is at rest.
 */
#include "engine/EngineFixture.h"

namespace quellory {
namespace {

using testing::ElementsAre;
using testing::IsEmpty;

class WinCountUpTest : public EngineFixture {
protected:
    std::string lastSound() {
        const Names heard = sounds();
        // Calling back() on an empty list is undefined, so silence is returned as an empty name.
        return heard.empty() ? "" : heard.back();
    }

    /// Takes the box pick of a 25th spin, with the multiplier 12.
    void pickTwelve() {
        shell.state.totalSpins = 24;
        spinTo(NO_WIN);
        // Loaded only after the spin, so that the box pick takes this draw.
        game.loadDice({0.55});
        tap("box1");
        tap("thankYou");
    }
};

TEST_F(WinCountUpTest, TheStepComesFromTheWholeAmountAndTheEndIsExact) {
    // The second number is the amount divided by its step, rounded up. 999 goes in steps of 10 and
    // needs 100 frames, the last adding 9; 1,010 goes in steps of 25 and needs 41. The balance is
    // still untouched after that many frames and takes the whole amount on the next.
    for (const auto& [amount, frames] :
         {std::pair{50, 50}, {150, 30}, {999, 100}, {1'010, 41}, {19'999, 100}, {20'000, 40}, {150'000'000, 15}}) {
        SCOPED_TRACE(amount);
        const Credits before = balance();
        machine->collectBonus(amount);
        game.wait(frames * FRAME_TIME);
        EXPECT_EQ(balance(), before);
        game.wait(FRAME_TIME);
        EXPECT_EQ(balance(), before + amount);
        EXPECT_EQ(game.text("winnerPaid"), std::to_string(amount));
    }
    // The sum of the seven amounts on top of the starting 100,000.
    EXPECT_EQ(game.text("totalCredits"), "150,142,208");
}

TEST_F(WinCountUpTest, BothDisplaysCountAndTheSpinButtonOnlySkips) {
    startSpin(PAYS_900);
    game.wait(SPIN_TIME + 9 * FRAME_TIME);
    // Ten steps of 10 have been counted, and the total shows them on top of 99,950.
    EXPECT_EQ(game.text("winnerPaid"), "100");
    EXPECT_EQ(game.text("totalCredits"), "100,050");
    EXPECT_THAT(liveButtons(), ElementsAre("spin_btn"));

    // The first tap ends the count. The second must not start a spin, which would cost another 50
    // and lock the buttons.
    tap("spin_btn", 2);
    game.wait(FRAME_TIME);
    EXPECT_EQ(game.text("winnerPaid"), "900");
    EXPECT_EQ(balance(), BALANCE - 50 + 900);
    EXPECT_EQ(liveButtons().size(), 5);
}

TEST_F(WinCountUpTest, ACreditFliesInOnACoinAndCanBeSkippedWithoutStartingASpin) {
    machine->addOnEnterFrame(10'000);
    EXPECT_TRUE(game.showing("coinOnStage"));
    EXPECT_THAT(liveButtons(), IsEmpty());
    game.wait(COIN_TIME);
    EXPECT_EQ(game.find("coinOnStage"), nullptr);
    EXPECT_THAT(sounds(), ElementsAre("winSound2"));

    tap("spin_btn");
    game.wait(FRAME_TIME);
    EXPECT_EQ(balance(), BALANCE + 10'000);
    EXPECT_EQ(shell.state.totalSpins, 1);
}

TEST_F(WinCountUpTest, TheTuneGoesByTheWinAfterItsFactorsAndEndsWithASting) {
    struct Case {
        StopIndexes stops;
        bool doubled;
        std::string tune;
    };
    // The same stops sound different once doubled, so the tune must be chosen from the amount
    // after its factor.
    for (const Case& each : std::vector<Case>{{{3, 3, 3}, false, "winSound3"},
                                              {{5, 5, 5}, false, "winSound2"},
                                              {{5, 5, 5}, true, "winSound1"},
                                              {{4, 4, 4}, false, "winSound1"},
                                              {{4, 4, 4}, true, "winSound3"}}) {
        shell.state.doubleTimerActive = each.doubled;
        startSpin(each.stops);
        // Long enough to include a re-spin, so the tune is the last sound heard whether or not one
        // took place.
        game.wait(SPIN_TIME + RESPIN_TIME);
        EXPECT_EQ(lastSound(), each.tune);
        waitForRest();
        EXPECT_THAT(lastSound(), testing::MatchesRegex(each.tune == "winSound3" ? "winStop3" : "winStop[12]"));
        EXPECT_THAT(game.sounds().playing(), testing::Not(testing::Contains(testing::StartsWith("winSound"))));
    }
}

TEST_F(WinCountUpTest, TheBoxMultiplierAndTheDoubleWinMultiplyTogetherForOneSpin) {
    pickTwelve();
    shell.state.doubleTimerActive = true;
    EXPECT_EQ(spinTo(PAYS_150), 150 * 2 * 12);
    shell.state.doubleTimerActive = false;
    EXPECT_EQ(spinTo(PAYS_150), 150);

    pickTwelve();
    // A losing spin uses up the multiplier as well, so the win after it is paid plain.
    spinTo(NO_WIN);
    EXPECT_EQ(spinTo(PAYS_150), 150);
}

TEST_F(WinCountUpTest, ACreditAtAnyMomentOfASpinArrivesWholeAndTakesNoFactor) {
    for (const auto& [stops, win] : {std::pair{PAYS_150, 150 * 2 * 12}, {NO_WIN, 0}}) {
        for (Duration moment = 0s; moment < 3s; moment += 250ms) {
            pickTwelve();
            shell.state.doubleTimerActive = true;
            startSpin(stops);
            const Credits staked = balance();
            game.wait(moment);
            machine->addOnEnterFrame(10'000);
            game.wait(moment / 2);
            machine->addOnEnterFrame(7);
            waitForRest();
            // The win of 150 takes both factors and makes 3,600, or nothing on a loss. The credits
            // add exactly 10,007; multiplied like a win, the first alone would bring 240,000.
            EXPECT_EQ(balance() - staked, win + 10'007) << moment / 1ms << " ms";
            open("game1");
        }
    }
}

TEST_F(WinCountUpTest, RewardsCollectedDuringACountUpWaitTheirTurn) {
    openOnePointShortOf(7);
    machine->tournament().award(5'000, 3);
    shell.state.doubleTimerActive = true;
    spinTo(NO_WIN);

    machine->addOnEnterFrame(10'000);
    game.wait(COIN_TIME + 5 * FRAME_TIME);
    tap("tournyWon.collectBtn");
    game.wait(5 * FRAME_TIME);
    // The 10,000 is still being counted when the button is tapped, so the gain measured here takes
    // in the credit, the prize and the level reward of 700, none of them doubled.
    EXPECT_EQ(collect("levelUpMsg.okBtn"), 10'000 + 5'000 + 700);
}

TEST_F(WinCountUpTest, ARefillCollectedDuringACountUpWaitsItsTurn) {
    shell.profile.score.save(0);
    tap("spin_btn");
    machine->addOnEnterFrame(10'000);
    game.wait(COIN_TIME + 5 * FRAME_TIME);
    // The refill of 500 is added behind the running 10,000 and must not replace it.
    EXPECT_EQ(collect("outOfCredits.collectBtn"), 10'500);
}

} // namespace
} // namespace quellory
