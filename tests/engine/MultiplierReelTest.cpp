/*
 * Drives game4, whose fourth reel turns after a win and multiplies it. A spin first stops the
 * other reels on a line worth 25, then a loaded draw decides where the fourth comes to rest. The
 * tests compare the payout with the picture on the pay line and check that nothing is shown too
 * early.
 */
#include "engine/EngineFixture.h"

namespace quellory {
namespace {

using testing::ElementsAre;
using testing::IsEmpty;

class MultiplierReelTest : public EngineFixture {
protected:
    static constexpr StopIndexes PAYS_25{5, 2, 3};
    static constexpr Duration TURN_AND_SETTLE = 2100ms;

    MultiplierReelTest() { open("game4"); }

    /// Spins up to the start of the fourth reel's turn, which will end on this one of its seven rests.
    void turnTowards(int rest) {
        startSpin(PAYS_25);
        game.wait(SPIN_TIME);
        // This aims at the middle of the rest's seventh of the range: rest 2 gives 2.5 / 7, about
        // 0.357. Loading it after the first three reels have stopped keeps it for the fourth.
        game.loadDice({(rest + 0.5) / 7});
        sounds();
    }
};

TEST_F(MultiplierReelTest, TheMedallionOnTheLineIsTheFactorPaid) {
    int rest = 0;
    for (const int factor : {2, 1, 25, 1, 10, 1, 5}) {
        open("game4");
        turnTowards(rest++);
        const Credits staked = balance();
        waitForRest();
        EXPECT_EQ(balance() - staked, 25 * factor);
        EXPECT_EQ(nameOnPayLine(4), factor == 1 ? "gap" : "times" + std::to_string(factor));
        EXPECT_EQ(game.get("strip4").alpha, 1);
        EXPECT_EQ(game.get("blurStrip4").alpha, 0);
    }
}

TEST_F(MultiplierReelTest, TheWinIsNeitherShownNorFixedUntilTheReelHasSettled) {
    shell.state.doubleTimerActive = true;
    turnTowards(2);
    game.wait(TURN_AND_SETTLE - FRAME_TIME);
    EXPECT_THAT(sounds(), IsEmpty());
    EXPECT_THAT(liveButtons(), IsEmpty());
    EXPECT_EQ(game.get("animation1").alpha, 0);

    // The double timer runs for the whole turn and ends a frame before the reel settles. The 625
    // below is 25 times 25 with no doubling, so the timer must be read at settling.
    shell.state.doubleTimerActive = false;
    game.wait(FRAME_TIME);
    EXPECT_THAT(sounds(), ElementsAre("winSound3"));
    EXPECT_EQ(game.get("animation1").alpha, 1);
    tap("spin_btn");
    game.wait(FRAME_TIME);
    EXPECT_EQ(game.text("winnerPaid"), "625");
}

TEST_F(MultiplierReelTest, ItStandsStillAfterALoss) {
    const double before = game.get("strip4").y;
    startSpin(NO_WIN);
    game.wait(SPIN_TIME);
    EXPECT_TRUE(machine->atRest());
    game.wait(1s);
    EXPECT_EQ(game.get("strip4").y, before);
}

} // namespace
} // namespace quellory
