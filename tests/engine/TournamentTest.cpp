/*
 * A tournament runs beside the machine in a fixed cycle: 30 seconds of waiting, 360 of play and 30
 * of results, after which the next round begins. The tests move through it with game.wait(), score
 * by spinning or by submitScore(), and read the panel's text. A prize is held back until a spin is
 * over and is then offered in a pop-up. The first test needs no machine and works on the standings
 * alone.
 */
#include "engine/EngineFixture.h"

#include "engine/tournament/PlayerNames.h"

#include <set>

namespace quellory {
namespace {

using testing::ElementsAre;
using testing::IsEmpty;

TEST(Standings, ARoundRaisesAboutHalfOfTheOpponentsAndNeverThePlayer) {
    // A set drops duplicates, so its size counts the different names.
    EXPECT_EQ(std::set(nameOfPlayer().begin(), nameOfPlayer().end()).size(), 250);

    Random random(1);
    Standings standings;
    standings.raiseOpponents(random);
    standings.sortScore();
    EXPECT_EQ(standings.atRank(standings.playerRank()).score, 0);
    // One round of raises leaves ranks 1 to 125 with at least 50 points and the rest, the player
    // among them, with none.
    EXPECT_GE(standings.atRank(125).score, 50);
    EXPECT_EQ(standings.atRank(126).score, 0);
}

class TournamentTest : public EngineFixture {
protected:
    static constexpr Credits UNBEATABLE = 1'000'000'000;

    Names ranks() { return {game.text("rank1"), game.text("rank2"), game.text("rank3")}; }

    /// Which of the window's rows is marked as the player's.
    int ownRow() {
        int row = 1;
        // The search gives up at row 3 without looking at its photo; the name check below covers
        // that case.
        while (row < 3 && game.get("photo" + std::to_string(row)).frame() != 2) {
            ++row;
        }
        EXPECT_EQ(game.text("name" + std::to_string(row)), "You");
        return row;
    }

    std::string ownScore() { return game.text("score" + std::to_string(ownRow())); }
    int phase() { return game.get("fakeTournyPage").frame(); }
};

TEST_F(TournamentTest, ItWaitsRunsSixMinutesAndStartsAfresh) {
    game.wait(29s);
    EXPECT_EQ(game.text("firstSeconds"), "1");
    EXPECT_EQ(phase(), 1);
    game.wait(1s);
    for (int round = 0; round < 2; ++round) {
        EXPECT_EQ(phase(), 2);
        EXPECT_EQ(game.text("firstScore"), "1000");
        EXPECT_EQ(ownScore(), "PTS: 0");
        EXPECT_EQ(game.text("secondScore") == "0", round == 0);
        // This point must be gone when the next pass begins, where the player's score has to read
        // 0 again.
        machine->tournament().submitScore(1);

        game.wait(329s);
        const Colour red = Colour::hex(0xFF0000);
        EXPECT_EQ(game.text("endsIn"), "00:31");
        EXPECT_NE(game.get<TextField>("endsIn").style().colour, red);
        // The clock turns red at 30 seconds left, not at 31.
        game.wait(1s);
        EXPECT_EQ(game.get<TextField>("endsIn").style().colour, red);
        game.wait(30s);
        EXPECT_EQ(phase(), 3);
        game.wait(30s);
    }
}

TEST_F(TournamentTest, OnlyASpinsFinalWinScoresAndOnlyWhileItRuns) {
    spinTo(PAYS_900);
    game.wait(30s);
    shell.state.doubleTimerActive = true;
    spinTo({3, 3, 3});
    machine->addOnEnterFrame(700);
    waitForRest();
    spinTo(PAYS_50);
    // The 900 came before the start and the credit of 700 is no win, so neither scores. The two
    // spins give 500 and 50, both doubled: 1,000 + 100.
    EXPECT_EQ(ownScore(), "PTS: 1100");
}

TEST_F(TournamentTest, TheWindowShowsThePlayerBetweenNeighboursExceptAtTheEnds) {
    game.wait(200s);
    EXPECT_THAT(ranks(), ElementsAre("#248", "#249", "#250"));
    EXPECT_EQ(ownRow(), 3);
    EXPECT_EQ(game.text("totalPlayers"), "250");

    // One point more than third place makes the player third, and the window then has a neighbour
    // to show on either side.
    machine->tournament().submitScore(std::stoll(game.text("thirdScore")) + 1);
    EXPECT_THAT(ranks(), ElementsAre("#2", "#3", "#4"));
    EXPECT_EQ(ownRow(), 2);

    machine->tournament().submitScore(UNBEATABLE);
    EXPECT_THAT(ranks(), ElementsAre("#1", "#2", "#3"));
    EXPECT_EQ(ownRow(), 1);
}

TEST_F(TournamentTest, TheWinnerGetsAQuarterOfThePoolAfterTheNextSpinAndTheLastNothing) {
    game.wait(390s);
    EXPECT_EQ(game.text("finalRankText"), "250");
    spinTo(NO_WIN);
    EXPECT_THAT(popUps(), IsEmpty());

    // The losing spin has used up a little of the results time, so this wait ends just inside the
    // next round and the 360 s below just after its close.
    game.wait(30s);
    machine->tournament().submitScore(UNBEATABLE);
    game.wait(360s);
    const Credits prize = std::llround(std::stod(game.text("firstScore")) / 4);
    EXPECT_EQ(game.text("finalPrize"), prize.digits());
    EXPECT_THAT(popUps(), IsEmpty());

    spinTo(NO_WIN);
    EXPECT_EQ(game.text("wonRank"), "1");
    EXPECT_EQ(collect("tournyWon.collectBtn"), prize);
    EXPECT_THAT(popUps(), IsEmpty());
}

TEST_F(TournamentTest, ThePopUpPaysWhatItShowsAndALaterPrizeWaitsForTheNextOffer) {
    machine->tournament().award(5'000, 3);
    spinTo(NO_WIN);
    // This prize comes while the pop-up for the first is open. It must neither change the amount
    // on show nor be lost.
    machine->tournament().award(800, 30);
    machine->addOnEnterFrame(1);
    waitForRest();
    EXPECT_THAT(popUps(), ElementsAre("tournyWon"));
    EXPECT_EQ(game.text("wonCredit"), "5000");
    EXPECT_EQ(collect("tournyWon.collectBtn"), 5'000);

    EXPECT_EQ(game.text("wonCredit"), "800");
    EXPECT_EQ(game.text("wonRank"), "30");
    EXPECT_EQ(collect("tournyWon.collectBtn"), 800);
    EXPECT_THAT(popUps(), IsEmpty());
}

TEST_F(TournamentTest, TheTabSlidesThePanelAwayAndStaysInReach) {
    // The second tap works only if the tab can still be reached once the panel has slid away.
    for (const double x : {50, 210}) {
        tap("mover");
        game.wait(1s);
        EXPECT_EQ(game.get("fakeTournyPage").x, x);
    }
}

} // namespace
} // namespace quellory
