/*
 * Plays the double-up card game from a paying spin to its close. The win makes doubleBtn
 * available, the button opens cardMiniGame, and loaded dice fix the card before a colour is
 * tapped. Once a colour is chosen the stake is out of the balance, and a match later brings back
 * twice as much, so the tests compare balances at each stage.
 */
#include "engine/EngineFixture.h"

namespace quellory {
namespace {

using testing::ElementsAre;
using testing::IsEmpty;

class DoubleUpTest : public EngineFixture {
protected:
    static constexpr Duration RESULT_TIME = 1500ms;

    /// The card will be the second red one.
    void choose(std::string_view button) {
        game.loadDice({0.9, 0.9});
        tap(button);
    }
};

TEST_F(DoubleUpTest, AMatchPaysTwiceTheStakeOncePerSpin) {
    spinTo(PAYS_150);
    const Credits before = balance();
    tap("doubleBtn");
    EXPECT_EQ(game.text("currentWin"), "150");
    EXPECT_EQ(game.text("possibleWin"), "300");

    choose("redBtn");
    // The first choice is final: the other colour no longer takes a tap.
    EXPECT_FALSE(game.tap("blackBtn"));
    EXPECT_EQ(balance(), before - 150);
    EXPECT_EQ(game.text("winOrLost"), "You Win");
    EXPECT_EQ(game.get("cards").frame(), 3);
    sounds();
    // One frame before the result time ends, the pop-up must still be open.
    game.wait(RESULT_TIME - FRAME_TIME);
    EXPECT_THAT(popUps(), ElementsAre("cardMiniGame"));
    waitForRest();
    EXPECT_EQ(balance(), before + 150);
    EXPECT_THAT(sounds(), ElementsAre("winSound3", "winStop3"));
    EXPECT_FALSE(game.showing("doubleBtn"));

    // Credits added without a spin don't bring the button back; the next paying spin does.
    machine->addOnEnterFrame(500);
    waitForRest();
    EXPECT_FALSE(game.showing("doubleBtn"));
    spinTo(PAYS_50);
    EXPECT_TRUE(game.showing("doubleBtn"));
}

TEST_F(DoubleUpTest, AMissLosesTheStakeAndGivesTheButtonsBack) {
    spinTo(PAYS_150);
    tap("doubleBtn");
    choose("blackBtn");
    EXPECT_EQ(game.text("winOrLost"), "You Lost");
    game.wait(RESULT_TIME);
    EXPECT_THAT(popUps(), IsEmpty());
    // The 150 won is lost again, so what remains is the 100,000 at the start less the bet of 50.
    EXPECT_EQ(game.text("totalCredits"), "99,950");
    EXPECT_EQ(game.text("winnerPaid"), "0");
    EXPECT_FALSE(game.showing("doubleBtn"));
    EXPECT_EQ(liveButtons().size(), 5);
}

TEST_F(DoubleUpTest, ItOpensOnlyAtRestAndStakesTheLastAmountInFull) {
    // On the second machine a flying coin leaves the other buttons live.
    for (const bool coinFlyLocksButtons : {true, false}) {
        MachineDefinition definition = findMachine("game1")->define();
        definition.coinFlyLocksButtons = coinFlyLocksButtons;
        open(std::move(definition));
        spinTo(PAYS_150);
        const Credits before = balance();
        machine->addOnEnterFrame(1'010);
        // Tapping in every frame proves that no moment before rest lets the game open.
        while (!machine->atRest()) {
            ASSERT_FALSE(game.tap("doubleBtn"));
            game.wait(FRAME_TIME);
        }
        tap("doubleBtn");
        // The stake is the 1,010 added last, not the spin's 150, so losing it leads back to the
        // balance noted before.
        EXPECT_EQ(game.text("currentWin"), "1010");
        choose("blackBtn");
        waitForRest();
        EXPECT_EQ(balance(), before);
    }
}

TEST_F(DoubleUpTest, TheSecondOfEveryThreeGamesLoadsAnAdAndTheThirdShowsIt) {
    const std::vector<Names> atOpening{{"hideBanner"}, {"hideBanner", "loadInterAds"}, {"hideBanner"}};
    const std::vector<Names> atClose{{"unHideBanner"}, {"unHideBanner"}, {"unHideBanner", "showInterAds"}};
    // Six games run the cycle twice: games 4 and 5, counted from 0, must repeat the ad calls of
    // games 1 and 2.
    for (std::size_t played = 0; played < 6; ++played) {
        spinTo(PAYS_50);
        tap("doubleBtn");
        choose("blackBtn");
        EXPECT_EQ(shell.takeCalls(), atOpening[played % 3]) << played;
        waitForRest();
        EXPECT_EQ(shell.takeCalls(), atClose[played % 3]) << played;
    }
}

} // namespace
} // namespace quellory
