/*
 * Tests the crazy re-spin of game19, where a win may turn the reels again for no further bet.
 * startChain fixes the stops and loads the dice at each evaluation, which sets how many repeats
 * follow; the tests then wait for the shiver, for a given evaluation or for rest, and compare the
 * balance. They share the evaluations counter, which startChain sets back to 0.
 */
#include "support/ProbedMachineFixture.h"

namespace quellory {
namespace {

using testing::Contains;
using testing::IsEmpty;

constexpr Credits BET = 50;
constexpr StopIndexes SINGLE_BARS{1, 6, 10};
constexpr Credits WIN = BET * 4;
constexpr Credits GIFT = 77;
/// The shiver, the turn and the bounce.
constexpr Duration REPEAT_TIME = 5050ms;

class CrazyRespinTest : public ProbedMachineFixture {
protected:
    CrazyRespinTest() { openProbed("game19"); }

    /// Starts a spin whose first `repeats` wins draw another go, and whose next does not.
    void startChain(int repeats, const StopIndexes& stops = SINGLE_BARS) {
        shell.profile.score.save(BALANCE);
        evaluations = 0;
        before->landOn(stops);
        // A low draw repeats and a high one ends the chain. With repeats = 2 the three evaluations
        // load 0, 0 and 0.99, so the line pays three times. The lambda copies repeats because it
        // runs long after this function has returned.
        before->onEvaluated = [this, repeats](const SpinResult& /*result*/) {
            game.loadDice({evaluations++ < repeats ? 0 : 0.99});
        };
        ASSERT_TRUE(game.tap("spin_btn"));
    }

    void waitForShiver() {
        ASSERT_TRUE(game.waitUntil([this] { return testing::Value(game.events("sound"), Contains("crazySound")); }));
    }

    /// Waits for the last evaluation, and sees that nothing is handed back before it.
    void expectHeldUntilEvaluation(int last) {
        ASSERT_TRUE(game.waitUntil([&] {
            for (const char* button : {"betPlus", "betMinus", "betMax_btn", "lobbyBtn", "doubleBtn"}) {
                EXPECT_FALSE(game.showing(button) && game.get(button).enabled) << button;
            }
            // The tap must do nothing. If it started a spin, the extra bet would upset the balance
            // that the caller checks.
            game.tap("spin_btn");
            // Stops at the first failure as well, or a button handed back too soon would be
            // reported again at each check.
            return evaluations == last || HasFailure();
        }));
    }

    int evaluations = 0;
};

TEST_F(CrazyRespinTest, PaysTheSameLineAgainForNoBetAndCountsAsOneSpin) {
    startChain(2);
    const auto spinsCount = [this] {
        return std::tuple(shell.state.totalSpins, shell.profile.diamond.get(), shell.profile.piggyAmount.get());
    };
    // Taken once the spin has started, so the counters already include it and any later change
    // would come from a repeat.
    const auto counted = spinsCount();

    waitForShiver();
    EXPECT_EQ(balance(), BALANCE - BET + WIN);
    // Looks 5000 ms and then 5100 ms after the shiver begins, on either side of the 5050 ms a
    // repeat takes.
    game.wait(REPEAT_TIME - 50ms);
    EXPECT_EQ(evaluations, 1);
    game.wait(100ms);
    EXPECT_EQ(evaluations, 2);
    expectHeldUntilEvaluation(3);
    waitForRest();

    EXPECT_EQ(balance(), BALANCE - BET + WIN * 3);
    EXPECT_EQ(restingStops(), SINGLE_BARS);
    EXPECT_EQ(spinsCount(), counted);
    EXPECT_TRUE(game.showing("doubleBtn"));
    EXPECT_TRUE(game.tap("betPlus"));
}

TEST_F(CrazyRespinTest, EachLineHasItsOwnChanceAndThreeWildsHaveNone) {
    struct Case {
        StopIndexes stops;
        double draw;
        bool repeats;
    };
    const Case cases[] = {
        {{5, 1.5, 1.5}, 0.354, true}, {{5, 1.5, 1.5}, 0.356, false}, {{2, 7, 11}, 0.204, true},
        {{2, 7, 11}, 0.206, false},   {{0, 0, 0}, 0, false},         {{1, 2, 3}, 0, false},
    };
    for (const Case& each : cases) {
        rig->stops = stopsAt(each.stops);
        evaluations = 0;
        // Just the first evaluation gets the draw under test; the next gets 0.99, so the count is
        // 2 after a repeat and 1 without.
        before->onEvaluated = [&](const SpinResult&) { game.loadDice({evaluations++ == 0 ? each.draw : 0.99}); };
        quickSpin();
        EXPECT_EQ(evaluations, each.repeats ? 2 : 1) << testing::PrintToString(each.stops) << " at " << each.draw;
    }
}

TEST_F(CrazyRespinTest, EachWinTakesTheDoubleWinTimerAsItStandsAndOnlyTheFirstScores) {
    constexpr Duration untilTournament = 31s;
    game.wait(untilTournament);
    shell.state.doubleTimerActive = true;
    startChain(1);
    waitForShiver();
    // The first win has been paid by now, so it brings 400 and the repeat 200. The score stays at
    // 400; counting the repeat would make it 600.
    shell.state.doubleTimerActive = false;
    waitForRest();
    EXPECT_EQ(balance(), BALANCE - BET + WIN * 2 + WIN);
    EXPECT_THAT((std::array{game.text("score1"), game.text("score2"), game.text("score3")}), Contains("PTS: 400"));
}

TEST_F(CrazyRespinTest, AfterAThirdReelRespinThatReelsLandingIsDrawnAgain) {
    constexpr double stands = 0.1;
    const std::pair<double, int> cases[] = {{0.9, 30}, {0.5, 0}, {stands, 5}};
    for (const auto& [draw, factor] : cases) {
        // The re-spin takes reel 3 two stops on, to the robin beside two butterflies.
        startChain(1, {2, 2, 5});
        game.wait(2s);
        // The dice are loaded in turn: this draw settles the first landing, the callback's 0
        // repeats the win, and draw settles where the third reel lands the second time. When draw
        // equals stands, the same 5x comes again.
        game.loadDice({stands});
        waitForShiver();
        game.loadDice({draw});
        waitForRest();
        EXPECT_EQ(balance(), BALANCE - BET + BET * 5 + BET * factor) << draw;
        EXPECT_EQ(game.showing("doubleBtn"), factor > 0);
        EXPECT_TRUE(game.get("lobbyBtn").enabled);
    }
}

TEST_F(CrazyRespinTest, ACreditDuringAChainReplacesNoWinAndHandsNoButtonBack) {
    // While the reels first turn, during the count-up, the shiver and the crazy turn, and at the repeated win.
    for (const Duration arrival : {0ms, 1000ms, 3000ms, 5500ms, 6500ms}) {
        SCOPED_TRACE(arrival.count());
        openProbed("game19");
        startChain(2);
        game.wait(arrival);
        machine->addOnEnterFrame(GIFT);
        expectHeldUntilEvaluation(3);
        // At the third evaluation two wins are paid; the third and the credit are still to come.
        EXPECT_EQ(balance(), BALANCE - BET + WIN * 2) << "the credit waits for the end of the chain";
        waitForRest();
        EXPECT_EQ(balance(), BALANCE - BET + WIN * 3 + GIFT);
        EXPECT_EQ(evaluations, 3);
    }
}

TEST_F(CrazyRespinTest, LeavingDuringAChainPlaysItOutUnheard) {
    for (const Duration leaving : {500ms, 2000ms, 3000ms, 6500ms, 7700ms}) {
        SCOPED_TRACE(leaving.count());
        openProbed("game19");
        startChain(3);
        game.wait(leaving);
        machine->addOnEnterFrame(GIFT);
        // Emptied before playOut, so that a sound made while the rest of the chain is played out
        // would also fail the test.
        game.events();
        machine->playOut();
        machine.remove();
        EXPECT_EQ(balance(), BALANCE - BET + WIN * 4 + GIFT);

        game.wait(REPEAT_TIME);
        EXPECT_THAT(game.events("sound"), IsEmpty());
    }
}

} // namespace
} // namespace quellory
