/*
 * Measures where reels land, over thousands of spins for shares and with loaded dice for exact
 * cases. Two probes sit around the machine's own rules: `before` sees or sets a landing ahead of
 * steering, and `after` sees or sets what steering has left. The re-spin and the nudges come later
 * still, so their results are read from the stops at rest. `Tally` compares counted values with
 * the expected `Odds`.
 */
#include "support/ProbedMachineFixture.h"

#include <map>

namespace quellory {
namespace {

constexpr int SPINS = 3000;

/// How often each value should come.
using Odds = std::map<double, double>;

/// Counts values, to hold them against their odds.
class Tally {
public:
    void add(double value) {
        ++counts_[value];
        ++total_;
    }

    void expect(const Odds& odds) {
        // A value that the odds don't name fails at once, however rare it is.
        for (const auto& [value, count] : counts_) {
            EXPECT_TRUE(odds.contains(value)) << value << " came " << count << " times";
        }
        for (const auto& [value, share] : odds) {
            // The standard deviation of a share over this many counts. For a share of 0.3 in 3000
            // spins it is about 0.0084, so up to about 0.033 either way is let through. A value
            // that never came is read as a count of 0.
            const double deviation = std::sqrt(share * (1 - share) / total_);
            EXPECT_NEAR(counts_[value] / total_, share, 4 * deviation) << "the share of " << value;
        }
    }

private:
    std::map<double, double> counts_;
    double total_ = 0;
};

Odds evenly(std::initializer_list<double> values, double share, Odds others) {
    for (const double value : values) {
        // Splits the share equally and adds to the odds passed in: 0.49 over four values gives
        // each 0.1225. A value already in `others` would be overwritten.
        others[value] = share / static_cast<double>(values.size());
    }
    return others;
}

class LandingsTest : public ProbedMachineFixture {
protected:
    /// How far the turning reels go beyond their fixed way, in cells: from a symbol, and from a blank.
    std::pair<Tally, Tally> walksOf(std::string_view name) {
        openProbed(name);
        std::pair<Tally, Tally> walks;
        Stops rested;
        // This handler refers to locals of this function and stays set after it returns. A test
        // that spins on must first set another one, as the test of game6 does.
        before->onFirstLanding = [&](Reel& reel) {
            if (reel.held) {
                return;
            }
            const Stop from = rested.at(reel.number - 1);
            // Counted in half cells, and the stop falls as the reel turns. The fixed way is 12
            // halves for reel 1, 18 for reel 2 and 24 for reel 3. Reel 1 going from 20 halves to 6
            // has thus walked 20 - 6 - 12 = 2 halves, or one cell.
            const Stop walk{from.halves - reel.stop().halves - 6 * (1 + reel.number)};
            (from.isBlank() ? walks.second : walks.first)
                .add(walk.wrapped(machine->cabinet().definition.maxSegments()).stopIndex());
        };
        for (int spin = 0; spin < SPINS; ++spin) {
            // Must be read before the spin, since the walk is measured from where the reels stand
            // now.
            rested = machine->reels().stops();
            quickSpin();
        }
        return walks;
    }
};

TEST_F(LandingsTest, Game6WalksOneToThreeStepsOrLeavesEveryReelOnABlank) {
    auto [fromSymbol, fromBlank] = walksOf("game6");
    // A quarter of the spins leave every reel on a blank, which is half a cell from a symbol. The
    // other three quarters split 1:2:1 into 0.1875, 0.375 and 0.1875. From a blank, the way to the
    // next blank is a whole cell, so that quarter joins the 0.375 to make 0.625.
    fromSymbol.expect({{0.5, 0.25}, {1, 0.1875}, {2, 0.375}, {3, 0.1875}});
    fromBlank.expect({{0.5, 0.1875}, {1, 0.625}, {1.5, 0.1875}});

    before->onFirstLanding = [](Reel& reel) { EXPECT_TRUE(reel.stop().isBlank()) << "reel " << reel.number; };
    for (int spin = 0; spin < 20; ++spin) {
        // Just above 0.75, the draw from which all the reels land on blanks.
        game.loadDice({0.751});
        quickSpin();
    }
}

TEST_F(LandingsTest, Game13WalksAWholeOrAHalfCellWhereverItStood) {
    auto [fromSymbol, fromBlank] = walksOf("game13");
    fromSymbol.expect({{0.5, 0.5}, {1, 0.5}});
    fromBlank.expect({{0.5, 0.5}, {1, 0.5}});
}

TEST_F(LandingsTest, Game5AndGame22StopOnBlanksMoreOftenThanTheirLike) {
    for (const auto& [name, blanks] : {std::pair{"game5", 0.4}, {"game22", 0.4}, {"game7", 0.3}}) {
        SCOPED_TRACE(name);
        openProbed(name);
        Tally blank;
        before->onFirstLanding = [&](Reel& reel) {
            blank.add(reel.stop().isBlank());
            // Only after counting, the reels are put on stops 1, 2 and 3, so that each spin starts
            // from the same symbols.
            reel.placeOn(Stop::at(reel.number));
        };
        for (int spin = 0; spin < SPINS / 2; ++spin) {
            quickSpin();
        }
        blank.expect({{1, blanks}, {0, 1 - blanks}});
    }
}

TEST_F(LandingsTest, Game11sFirstSpinOfAVisitTakesTheHalfStepOnEveryReel) {
    for (int visit = 0; visit < 5; ++visit) {
        // Only the first spin of a visit is bound to the half step, so the game is opened anew for
        // each one.
        openProbed("game11");
        before->onFirstLanding = [](Reel& reel) { EXPECT_TRUE(reel.stop().isBlank()) << "reel " << reel.number; };
        quickSpin();
    }
}

TEST_F(LandingsTest, SteeringMovesReelsOneAndTwoOntoItsListAndNeverReelThree) {
    struct Case {
        const char* machine;
        Odds stops;
        /// How many of the two reels are steered in one spin.
        Odds steered;
    };
    // In game9 each reel is steered on its own half of the time, which gives 0.25, 0.5 and 0.25.
    // In game11 and game16 one draw steers both or neither, so exactly one steered reel must never
    // occur. The 0.7 of game16 is split again, 0.49 for whole cells and 0.21 for blanks.
    const Case cases[] = {
        {"game9", evenly({0.5, 1.5, 5.5, 6.5, 8.5, 9.5, 11.5}, 0.5, {{0, 0.5}}), {{0, 0.25}, {1, 0.5}, {2, 0.25}}},
        {"game11", evenly({0.5, 1, 4.5, 5, 5.5, 6, 6.5, 7, 8.5, 9, 9.5, 10}, 0.7, {{0, 0.3}}), {{0, 0.3}, {2, 0.7}}},
        {"game16", evenly({1, 2, 3, 7}, 0.49, evenly({0.5, 1.5, 2.5, 6.5}, 0.21, {{0, 0.3}})), {{0, 0.3}, {2, 0.7}}},
    };
    for (const Case& each : cases) {
        SCOPED_TRACE(each.machine);
        openProbed(each.machine);
        // No list holds stop 0, so a reel that is anywhere else has been steered.
        before->landOn({0, 0, 0});
        StopIndexes landed{};
        // Read through `after`, because `before` has just put every reel on 0 and only steering
        // can have moved one since.
        after->onFirstLanding = [&](Reel& reel) { landed.at(reel.number - 1) = reel.stop().stopIndex(); };
        Tally stops;
        Tally steered;
        for (int spin = 0; spin < SPINS; ++spin) {
            quickSpin();
            stops.add(landed[0]);
            stops.add(landed[1]);
            steered.add((landed[0] != 0) + (landed[1] != 0));
            // Reel 3 has to stay where `before` put it, and the first spin that moves it ends the
            // test.
            ASSERT_EQ(landed[2], 0);
        }
        stops.expect(each.stops);
        steered.expect(each.steered);
    }
}

// Steering sets a strip back by many turns, even to above where it started, and the next spin goes on from there.
TEST_F(LandingsTest, AStripOnceSteeredStillPaysWhatItShows) {
    for (const char* name : {"game11", "game16"}) {
        SCOPED_TRACE(name);
        openProbed(name);
        after->onEvaluated = [&](const SpinResult& result) { EXPECT_EQ(result.outcome.line, drawnLine()); };
        for (int spin = 0; spin < 60; ++spin) {
            after->landOn({10, 7, 1});
            quickSpin();
            // An empty handler lets the second spin land by itself, starting from the strip as the
            // first one left it.
            after->onFirstLanding = [](Reel&) {};
            quickSpin();
        }
    }
}

TEST_F(LandingsTest, TheRespinLandsOnItsTargetJustShortOfItOrWhereItEnds) {
    struct Case {
        const char* machine;
        StopIndexes firstLanding;
        double matchAbove;
        /// Where reel 3 comes to rest after a high, a middling and a low draw, and after any nudge.
        StopIndexes rests;
    };
    // In the first case a draw of 0.801 rests on 2, 0.799 and 0.401 rest on 1.5, and 0.399 rests
    // on 8. Half a cell short of 0 wraps to the end of the strip, as 11.5 or 14.5. Game6 shows 4
    // where 4.5 would be expected, because its nudge moves that blank on to 4.
    const Case cases[] = {
        // These aim at the first cell of reel 2's symbol,
        {"game18", {2, 7, 6}, 0.8, {2, 1.5, 8}},
        {"game18", {2, 0, 1}, 0.8, {0, 11.5, 3}},
        {"game14", {2, 10, 1}, 0.8, {10, 9.5, 3}},
        {"game10", {6, 6, 9}, 0.8, {6, 5.5, 9}},
        {"game8", {1, 0, 1}, 0.8, {0, 5.5, 3}},
        {"game13", {1, 4, 6}, 0.8, {1, 0.5, 2}},
        {"game13", {7, 7, 6}, 0.8, {7, 6.5, 2}},
        // and these at the very cell on which reel 2 rests.
        {"game6", {0, 5, 6}, 0.75, {5, 4, 8}},
        {"game9", {7, 0, 2}, 0.75, {0, 14.5, 10}},
        {"game11", {0, 6, 1}, 0.75, {6, 5.5, 3}},
        {"game16", {7, 9, 1}, 0.75, {9, 8.5, 1}},
    };
    for (const Case& each : cases) {
        // Draws on both sides of each bound, so that a bound moved by more than 0.001 shows up.
        const std::pair<double, double> draws[] = {{each.matchAbove + 0.001, each.rests[0]},
                                                   {each.matchAbove - 0.001, each.rests[1]},
                                                   {0.401, each.rests[1]},
                                                   {0.399, each.rests[2]}};
        openProbed(each.machine);
        for (const auto& [draw, rest] : draws) {
            // The tint and the sound of the re-spin draw before its landing does.
            const std::vector<double> dice(8, draw);
            after->onFirstLanding = [&](Reel& reel) {
                reel.placeOn(Stop::at(each.firstLanding.at(reel.number - 1)));
                // Loaded at the landing and not before the spin, so that the spin's own draws
                // don't use up the dice meant for the re-spin.
                game.loadDice(dice);
            };
            quickSpin();
            EXPECT_EQ(restingStops()[2], rest) << each.machine << " after a draw of " << draw;
        }
    }
}

TEST_F(LandingsTest, TheNudgeMovesTheListedBlanksAndNoOthers) {
    // Maps a blank to the stop it is nudged to. The way can go up or down: 0.5 moves to 1, but 2.5
    // moves to 2.
    const std::pair<const char*, std::map<double, double>> cases[] = {
        {"game6", {{0.5, 1}, {2.5, 2}, {3.5, 3}, {4.5, 4}, {6.5, 7}, {9.5, 10}}},
        {"game9", {{0.5, 1}, {2.5, 2}, {3.5, 3}, {4.5, 4}, {7.5, 8}, {11.5, 12}}},
        {"game11", {{0.5, 1}, {2.5, 2}, {3.5, 3}, {4.5, 4}, {7.5, 8}, {10.5, 11}}},
    };
    for (const auto& [name, nudges] : cases) {
        openProbed(name);
        // Tries every blank on the strip, so one that is nudged without being listed is found too.
        for (int cell = 0; cell < machine->cabinet().definition.maxSegments(); ++cell) {
            const double blank = cell + 0.5;
            after->landOn({blank, blank, blank});
            // With all three reels on the same blank, a nudge makes three alike and the spin pays.
            // Without one they stay blank and it pays nothing.
            EXPECT_EQ(quickSpin() > 0, nudges.contains(blank)) << name << " on " << blank;
            EXPECT_THAT(restingStops(), testing::Each(nudges.contains(blank) ? nudges.at(blank) : blank)) << name;
        }
    }
}

TEST_F(LandingsTest, NudgesSlideOneAfterAnotherAndTheSpinWaitsForTheLast) {
    openProbed("game6");
    // All three blanks are on game6's list and end on 1, 2 and 3. Counted from the end of the spin
    // time, only the first has moved after 0.5 s, the second has by 0.9 s and the third by 1.55 s.
    startSpin({0.5, 2.5, 3.5});
    game.wait(SPIN_TIME + 500ms);
    EXPECT_EQ(drawnLine(), (Line{1, BLANK, BLANK}));
    game.wait(400ms);
    EXPECT_EQ(drawnLine(), (Line{1, 2, BLANK}));
    game.wait(650ms);
    EXPECT_EQ(drawnLine(), (Line{1, 2, 3}));
    // The line is already complete, but the spin is not over: the button still refuses and the win
    // is not yet shown.
    EXPECT_FALSE(game.tap("spin_btn"));
    EXPECT_EQ(game.text("winnerPaid"), "0");
    game.wait(100ms);
    EXPECT_NE(game.text("winnerPaid"), "0");
    waitForRest();
    EXPECT_EQ(balance(), BALANCE - 50 + 100);
}

} // namespace
} // namespace quellory
