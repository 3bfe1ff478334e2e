/*
 * Three things are checked about the reels: when they land, where they stop, and that the picture
 * on the pay line is the symbol that gets paid. Some tests force the stops, while others load dice
 * or let the machine draw for itself, with playOut() to skip the animation over many spins.
 * expectDrawnAsEvaluated() ties picture and pay together by comparing the name drawn on each reel
 * with the evaluated line.
 */
#include "engine/EngineFixture.h"

#include <map>

namespace quellory {
namespace {

using testing::AnyOf;
using testing::Contains;
using testing::ElementsAre;
using testing::IsEmpty;

class ReelsTest : public EngineFixture {
protected:
    /// Cells of 160, 176 and 196 units; the last two machines steer their reels, and the second nudges them.
    static constexpr const char* ONE_OF_EACH_CELL_HEIGHT[] = {"game1", "game11", "game16"};

    const MachineDefinition& definition() const { return machine->cabinet().definition; }

    void expectDrawnAsEvaluated() {
        const Line line = evaluate(definition(), machine->reels().stops()).line;
        for (int reel = 1; reel <= 3; ++reel) {
            const SymbolId symbol = line.at(reel - 1);
            // A failed ASSERT returns from this helper alone, so a caller that should stop at the
            // first mismatch wraps the call in ASSERT_NO_FATAL_FAILURE.
            ASSERT_EQ(nameOnPayLine(reel), symbol == BLANK ? "gap" : "symbol" + std::to_string(symbol))
                << definition().name << ", reel " << reel << " at y " << machine->child("strip", reel).y;
        }
    }

    /// Lands the reels on `first`, and lets `draw` decide where the re-spin ends.
    void respin(const StopIndexes& first, double draw) {
        startSpin(first);
        game.wait(SPIN_TIME);
        // The forced stops are dropped only after the first landing, so that the loaded draw
        // settles the re-spin and not the spin before it.
        rig->stops.reset();
        game.loadDice({draw});
        game.wait(RESPIN_TIME);
    }
};

TEST_F(ReelsTest, ReelsLandABeatApartAndThePayComesAfterTheLastBounce) {
    startSpin(PAYS_50);
    EXPECT_THAT(sounds(), ElementsAre(AnyOf("spinSound4", "spinSound5")));
    game.wait(400ms);
    for (int reel = 1; reel <= 3; ++reel) {
        // With the 400 ms above, the reels land at 800, 1,200 and 1,600 ms. Looking one frame
        // before and then on the frame itself pins each landing exactly.
        game.wait(400ms - FRAME_TIME);
        EXPECT_THAT(sounds(), IsEmpty());
        EXPECT_EQ(machine->child("strip", reel).alpha, 0);
        EXPECT_EQ(machine->child("blurStrip", reel).alpha, 1);
        game.wait(FRAME_TIME);
        EXPECT_THAT(sounds(), ElementsAre("reelStopSound"));
        EXPECT_EQ(machine->child("strip", reel).alpha, 1);
        EXPECT_EQ(machine->child("blurStrip", reel).alpha, 0);
    }
    EXPECT_THAT(game.sounds().playing(), testing::Each("reelStopSound"));

    const double overshot = game.get("strip3").y;
    game.wait(150ms - FRAME_TIME);
    EXPECT_THAT(sounds(), IsEmpty());
    game.wait(FRAME_TIME);
    // The strip lands 25 units too far and takes 150 ms to come back; the win sound must not start
    // before that.
    EXPECT_DOUBLE_EQ(game.get("strip3").y, overshot - 25);
    EXPECT_THAT(sounds(), ElementsAre("winSound2"));
}

TEST_F(ReelsTest, TheTopSymbolLandsWithASoundOfItsOwn) {
    // Half stops are blanks, so reel 2 makes the plain sound between two reels that land on stop
    // 0.
    startSpin({0, 0.5, 0});
    sounds();
    waitForRest();
    EXPECT_THAT(sounds(), ElementsAre("bigWinStop", "reelStopSound", "bigWinStop"));
}

TEST_F(ReelsTest, EachReelWalksBackFromItsLastStopByTheDrawnDistance) {
    // The spin sound; then for each reel whether it stays whole, and its extra cells.
    game.loadDice({0, 0.69, 0.09, 0.7, 0.1, 0, 0.9});
    tap("spin_btn");
    waitForRest();
    // A new stop is the old one less the cells walked, brought back into range by whole turns of
    // 11. From 0, reel 3 walks 18 cells: 0 - 18 + 22 = 4. The draw of 0.69 keeps reel 1 on a whole
    // stop, while 0.7 sends reel 2 to the blank at 0.5.
    EXPECT_EQ(machine->reels().stops(), stopsAt({11 - 7, 11 - 10.5, 22 - 18}));

    // Reel 2 leaves its blank without a draw.
    game.loadDice({0, 0.99, 0.5, 0.5, 0, 0});
    tap("spin_btn");
    waitForRest();
    // Each walk starts where the last one ended, which gives 5.5, 10 and 2.
    EXPECT_EQ(machine->reels().stops(), stopsAt({4 - 9.5 + 11, 0.5 - 12.5 + 22, 4 - 13 + 11}));
}

TEST_F(ReelsTest, SevenInTenWholeStopsStayWholeAndNoBlankFollowsABlank) {
    constexpr int spins = 1000;
    std::map<std::pair<bool, bool>, double> blankBeforeAndAfter;
    for (int spin = 0; spin < spins; ++spin) {
        const Stops before = machine->reels().stops();
        // A refused tap would count the old stops as a new landing, so it ends the test.
        ASSERT_TRUE(game.tap("spin_btn"));
        machine->playOut();
        game.wait(FRAME_TIME);
        // Reel 3 is left out because a re-spin can move it by other odds.
        for (std::size_t reel = 0; reel < 2; ++reel) {
            ++blankBeforeAndAfter[{before.at(reel).isBlank(), machine->reels().stops().at(reel).isBlank()}];
        }
    }
    const double stayedWhole = blankBeforeAndAfter[{false, false}];
    // With these odds about 1,540 of the 2,000 landings follow a whole stop, so 0.04 is more than
    // three standard deviations of the share.
    EXPECT_NEAR(stayedWhole / (stayedWhole + blankBeforeAndAfter[{false, true}]), 0.7, 0.04);
    // The inner parentheses keep the preprocessor from splitting the macro's arguments at the
    // comma in the braces.
    EXPECT_EQ((blankBeforeAndAfter[{true, true}]), 0);
}

TEST_F(ReelsTest, TheSymbolDrawnIsTheOneEvaluatedAtAnyOffset) {
    for (const char* name : ONE_OF_EACH_CELL_HEIGHT) {
        open(name);
        // One turn counted in half cells, so that the loop stops on symbols and on the gaps
        // between them.
        const int turn = 2 * definition().maxSegments();
        // Far and negative turns would show up a wrap that loses precision or mishandles a
        // negative remainder.
        for (const int turns : {-100'000, -2, -1, 0, 1, 100'000}) {
            for (int halves = turns * turn; halves < (turns + 1) * turn; ++halves) {
                for (int reel = 1; reel <= 3; ++reel) {
                    machine->child("strip", reel).y =
                        definition().thirdSpinLanding.anchor + halves * definition().cellHeight / 2;
                }
                ASSERT_NO_FATAL_FAILURE(expectDrawnAsEvaluated());
            }
        }
    }
}

TEST_F(ReelsTest, TheSymbolDrawnIsTheOneEvaluatedAfterSteeringAndForcedLandings) {
    for (const char* name : ONE_OF_EACH_CELL_HEIGHT) {
        open(name);
        for (int spin = 0; spin < 150; ++spin) {
            tap("spin_btn");
            machine->playOut();
            game.wait(FRAME_TIME);
            ASSERT_NO_FATAL_FAILURE(expectDrawnAsEvaluated());
        }
    }
}

TEST_F(ReelsTest, TheWindowDrawsTheSamePictureHoweverFarTheStripHasGone) {
    DisplayObject& strip = game.get("strip2");
    const auto middleAt = [&](double cells) {
        strip.y = definition().thirdSpinLanding.anchor + cells * definition().cellHeight;
        return game.colourAt({game.get("reelWindow2").x, PAY_LINE_Y - 12});
    };
    const Colour seven = middleAt(-2);
    // Half a cell away the colour differs, which shows that the sampled point can tell one picture
    // from another. The offsets below are whole turns of 11 cells, 3 and 1,000 of them.
    EXPECT_NE(middleAt(-2.5), seven);
    EXPECT_EQ(middleAt(-2 - 33), seven);
    EXPECT_EQ(middleAt(-2 + 11'000), seven);
}

TEST_F(ReelsTest, ARespinHoldsReelThreeBackAndIsPaidOnce) {
    startSpin({3, 8, 3});
    sounds();
    game.wait(SPIN_TIME);
    EXPECT_THAT(sounds(), ElementsAre("reelStopSound", "reelStopSound", AnyOf("thirdReelSound1", "thirdReelSound2")));
    EXPECT_EQ(game.get("thirdReelAnimation").alpha, 1);
    // In a re-spin both strips of reel 3 are shown, whereas in a plain spin one replaces the
    // other.
    EXPECT_EQ(game.get("strip3").alpha, 1);
    EXPECT_EQ(game.get("blurStrip3").alpha, 1);

    game.wait(RESPIN_TIME - FRAME_TIME);
    EXPECT_THAT(sounds(), ElementsAre("reelStopSound"));
    EXPECT_EQ(game.get("thirdReelAnimation").alpha, 0);
    EXPECT_EQ(game.get("blurStrip3").alpha, 0);
    // The reel has landed, but the buttons stay locked because the win is still to be paid.
    EXPECT_THAT(liveButtons(), IsEmpty());
    game.wait(FRAME_TIME);
    EXPECT_THAT(sounds(), Contains("winSound3"));

    game.wait(10s);
    EXPECT_EQ(balance(), BALANCE - 50 + 500);
}

TEST_F(ReelsTest, ARespinMatchesJustMissesOrLandsWhereItWas) {
    struct Landing {
        StopIndexes first;
        double draw;
        double stop;
        Credits win;
    };
    // The draws sit on either side of 0.4 and 0.8: 0.81 brings a match, 0.79 and 0.41 stop half a
    // cell before one, and 0.39 leaves reel 3 on its first stop, which for {3, 8, 8} pays as well.
    // Half a cell before stop 0 wraps round to 10.5.
    for (const Landing& each : std::vector<Landing>{
             {{3, 8, 7}, 0.81, 3, 500},
             {{3, 8, 8}, 0.79, 2.5, 0},
             {{3, 8, 8}, 0.41, 2.5, 0},
             {{3, 8, 8}, 0.39, 8, 500},
             {{2, 0, 1}, 0.99, 0, 18'000},
             {{2, 0, 1}, 0.5, 10.5, 0},
         }) {
        SCOPED_TRACE(each.draw);
        open("game1");
        const Credits staked = balance() - 50;
        respin(each.first, each.draw);
        waitForRest();
        EXPECT_EQ(machine->reels().stops().back().stopIndex(), each.stop);
        EXPECT_EQ(balance() - staked, each.win);
        expectDrawnAsEvaluated();
    }
}

} // namespace
} // namespace quellory
