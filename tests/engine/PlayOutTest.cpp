/*
 * Leaving a machine in mid-action must settle it at once: a spin's win, a waiting credit and a
 * turned card are paid, and nothing follows. The tests stop at many moments of a spin or double-up
 * and call leave(), which plays the machine out, removes it and then watches ten more seconds.
 * Since the machine is gone afterwards, a loop has to open one again on each pass.
 */
#include "engine/EngineFixture.h"

namespace quellory {
namespace {

using testing::IsEmpty;

class PlayOutTest : public EngineFixture {
protected:
    /// Leaves as the shell does, and checks that nothing is heard, offered or paid afterwards.
    void leave() {
        sounds();
        shell.takeCalls();
        // A pop-up that was already open may stay or go, but playing out must not open another.
        const Names before = popUps();
        machine->playOut();
        EXPECT_THAT(popUps(), testing::IsSubsetOf(before));
        EXPECT_THAT(shell.takeCalls(), IsEmpty());
        machine.remove();

        const Credits atLeaving = balance();
        game.wait(10s);
        EXPECT_THAT(sounds(), IsEmpty());
        EXPECT_THAT(game.sounds().playing(), IsEmpty());
        EXPECT_EQ(balance(), atLeaving);
    }
};

TEST_F(PlayOutTest, LeavingAtAnyMomentOfASpinPaysItsWinAndAWaitingCreditOnce) {
    for (Duration moment = 0s; moment < 9s; moment += 150ms) {
        SCOPED_TRACE(moment / 1ms);
        openOnePointShortOf(12);
        shell.state = {.totalSpins = 24, .doubleTimerActive = true};
        const Credits before = balance();
        startSpin({3, 3, 3});
        machine->addOnEnterFrame(10'000);
        game.wait(moment);
        leave();
        // The stake of 50 goes, the win of 500 is doubled by the active timer, and the waiting
        // 10,000 comes in undoubled.
        EXPECT_EQ(balance(), before - 50 + 1'000 + 10'000);
    }
}

TEST_F(PlayOutTest, LeavingDuringALosingSpinDoesNotUseUpTheRunsBoostOffer) {
    shell.state = {.totalSpins = 24};
    startSpin(NO_WIN);
    leave();
    EXPECT_EQ(balance(), BALANCE - 50);
    EXPECT_FALSE(shell.state.firstLevelBoost);
}

TEST_F(PlayOutTest, LeavingWhileTheFourthReelTurnsPaysTheMultipliedWin) {
    for (Duration moment = 0s; moment < 3s; moment += 250ms) {
        open("game4");
        const Credits before = balance();
        startSpin({1, 3, 4});
        game.wait(SPIN_TIME);
        game.loadDice({2.5 / 7});
        game.wait(moment);
        leave();
        EXPECT_EQ(balance(), before - 50 + 1'250) << moment / 1ms << " ms";
    }
}

TEST_F(PlayOutTest, ADoubleUpIsSettledIfItsCardIsTurnedAndCostsNothingIfNot) {
    spinTo(PAYS_150);
    tap("doubleBtn");
    leave();
    // The card was not turned, so only the spin counts: 150 won less 50 staked.
    EXPECT_EQ(balance(), BALANCE + 100);

    for (Duration moment = 0s; moment < 3s; moment += 500ms) {
        open("game1");
        spinTo(PAYS_150);
        const Credits before = balance();
        tap("doubleBtn");
        game.loadDice({0.9});
        tap("redBtn");
        game.wait(moment);
        leave();
        // `before` already holds the first 150, so a won double-up adds the same again.
        EXPECT_EQ(balance(), before + 150) << moment / 1ms << " ms";
    }
}

} // namespace
} // namespace quellory
