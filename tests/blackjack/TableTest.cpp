/*
 * Plays whole hands on a blackjack table with a stacked deck, a stage clock moved by hand and a
 * fake shell that notes the calls made to it. Tests tap buttons, wait, and compare texts, sounds,
 * calls and the balance. Unless a test opens its own table, it starts with 1,000 credits and bets
 * 100, so a loss ends at 900, a tie at 1,000, a plain win at 1,100 and a blackjack at 1,200.
 */
#include "blackjack/blackJackGame.h"

#include "harness/Harness.h"
#include "harness/StackedDeck.h"
#include "support/FakeShell.h"

#include <gmock/gmock.h>

#include <algorithm>

namespace quellory::blackjack {
namespace {

using testing::Contains;
using testing::ElementsAre;
using testing::IsEmpty;
using testing::UnorderedElementsAre;

/// In the order of drawing: the player's two, the up-card, the hole card, then all further cards.
using Ranks = std::vector<int>;

class BlackjackTable : public testing::Test {
protected:
    BlackjackTable() { open(1'000); }

    // Replaces the table, so that one test can run several cases. The balance is saved before the
    // new table is built from the profile.
    void open(Credits balance) {
        table.remove();
        shell.profile.score.save(balance);
        table = game.stage().root().add<blackJackGame>(shell);
    }

    void stackDeck(const Ranks& ranks) { game.loadDice(drawsForRanks(ranks)); }

    // The default wait of 4 seconds ends on the frame in which the hit and stay buttons appear.
    void deal(const Ranks& ranks, Duration thenWait = 4s) {
        stackDeck(ranks);
        tap("dealBtn");
        game.wait(thenWait);
    }

    void tap(const std::string& button, int times = 1) {
        for (int i = 0; i < times; ++i) {
            // A failed ASSERT leaves this helper only; the test that called it goes on.
            ASSERT_TRUE(game.showing(button) && game.tap(button)) << button;
        }
    }

    void waitForBetting() {
        ASSERT_TRUE(game.waitUntil([this] { return game.showing("dealBtn"); }));
    }

    void stay() {
        tap("stayBtn");
        waitForBetting();
    }

    // The buttons now showing, so a test can check that no others are.
    std::vector<std::string> controls() {
        std::vector<std::string> names{"dealBtn", "plusBtn", "minusBtn", "hitBtn", "stayBtn"};
        std::erase_if(names, [this](const std::string& name) { return !game.showing(name); });
        return names;
    }

    /// Waits for the count-up, and holds the display against the profile.
    Credits finalBalance() {
        game.wait(5s);
        std::string digits = game.text("totalCredits");
        // The display groups its digits with commas, which the profile's figure lacks.
        std::erase(digits, ',');
        EXPECT_EQ(digits, balance().digits());
        return balance();
    }

    Credits balance() const { return shell.profile.balance(); }

    Harness game;
    // Built from the harness, so it has to be declared after it.
    FakeShell shell{game.stage(), game.store()};
    Ref<blackJackGame> table;
};

TEST_F(BlackjackTable, PlaysAHandFromTheBetToThePayout) {
    // The player gets 10 and 2, the dealer 6 with a hidden 9. The hit brings 8 for 20, and the
    // dealer draws 3 for 18. One frame before the deal ends, the bet is already paid but the faces
    // are not yet showing.
    deal({10, 2, 6, 9, 8, 3}, 4s - FRAME_TIME);
    EXPECT_EQ(balance(), 900);
    EXPECT_THAT(controls(), IsEmpty());
    EXPECT_FALSE(game.showing("card0.10c"));
    EXPECT_EQ(game.text("tokenAmount"), "100");
    EXPECT_THAT(game.events("sound"), ElementsAre("bjChip", "bjCard", "bjCard", "bjCard", "bjCard"));

    game.wait(FRAME_TIME);
    EXPECT_THAT(controls(), UnorderedElementsAre("hitBtn", "stayBtn"));
    // The places alternate although the draws do not: card0 and card2 are the player's, card1 is
    // the up-card and card3 the hole card.
    EXPECT_TRUE(game.showing("card0.10c") && game.showing("card2.2c") && game.showing("card1.6c"));
    EXPECT_FALSE(game.showing("card3.9c"));
    EXPECT_EQ(game.text("playerPoint"), "12");
    EXPECT_EQ(game.text("dealerPoint"), "6");

    tap("hitBtn");
    EXPECT_EQ(game.text("playerPoint"), "20");
    tap("stayBtn");
    EXPECT_TRUE(game.showing("card3.9c") && game.showing("tempCard1.3c"));
    EXPECT_EQ(game.text("dealerPoint"), "18");
    EXPECT_EQ(game.text("winText"), "");

    game.wait(1s);
    EXPECT_EQ(game.text("winText"), "You win");
    EXPECT_EQ(game.get("playerPointMc").frame(), 3);
    EXPECT_EQ(game.get("dealerPointMc").frame(), 2);
    // The buttons return 3 seconds after the stay, of which one has passed already.
    game.wait(2s - FRAME_TIME);
    EXPECT_THAT(controls(), IsEmpty());
    game.wait(FRAME_TIME);
    EXPECT_THAT(controls(), UnorderedElementsAre("dealBtn", "plusBtn", "minusBtn"));
    EXPECT_EQ(finalBalance(), 1'100);
}

// The king takes 16 to 26. The dealer keeps 5, and no card sound follows the hit.
TEST_F(BlackjackTable, ABustShowsAtOnceAndIsSettledWithoutADraw) {
    deal({10, 6, 2, 3, KING});
    tap("hitBtn");
    EXPECT_THAT(controls(), IsEmpty());
    EXPECT_EQ(game.get("winLostMsg").frame(), 4);
    game.events();

    game.wait(1s);
    EXPECT_EQ(game.text("winText"), "Dealer wins");
    EXPECT_EQ(game.text("dealerPoint"), "5");
    EXPECT_THAT(game.events("sound"), ElementsAre("bjChip"));
    EXPECT_EQ(finalBalance(), 900);
}

TEST_F(BlackjackTable, ABlackjackLeavesNoButtonForASecondSettlement) {
    deal({ACE, KING, 10, 10});
    EXPECT_TRUE(game.showing("bjText"));
    EXPECT_THAT(controls(), IsEmpty());
    // Taps without asserting, as the button should be gone. A second settlement would lift the
    // balance above 1,200.
    game.tap("stayBtn");
    EXPECT_EQ(finalBalance(), 1'200);
}

// Insurance pays 200 against a dealer's blackjack: a lost hand ends at 900 + 200, and a tie of two
// blackjacks at 900 + 100 + 200. Against a 20 the balance is a plain 900, which shows that
// insuring cost nothing. ACE, 5, 5 makes 21 but is no blackjack.
TEST_F(BlackjackTable, InsuranceIsFreeAndPaysOnlyAgainstABlackjack) {
    const struct {
        Ranks ranks;
        std::string answer;
        Credits balance;
    } cases[] = {
        {{10, 9, ACE, KING}, "insureBtn", 1'100},   {{10, 9, ACE, KING}, "noBtn", 900},
        {{10, 9, ACE, 9}, "insureBtn", 900},        {{10, 9, ACE, 5, 5}, "insureBtn", 900},
        {{ACE, KING, ACE, 10}, "insureBtn", 1'200},
    };
    for (const auto& each : cases) {
        SCOPED_TRACE(each.answer + testing::PrintToString(each.ranks));
        open(1'000);
        deal(each.ranks, 4500ms);
        // Only the ace counts, so the total does not give away the hole card.
        EXPECT_EQ(game.text("dealerPoint"), "11");
        tap(each.answer);
        EXPECT_FALSE(game.showing("insurePage"));
        // Not asserted, because a player's blackjack leaves no stay button.
        game.tap("stayBtn");
        EXPECT_EQ(finalBalance(), each.balance);
    }
}

// The first two hands tie at 19 and return the bet. The third loses to a blackjack behind a king,
// where an insurance left over from the first hand would have added 200.
TEST_F(BlackjackTable, NeitherInsuranceNorItsOfferOutlivesTheHand) {
    deal({10, 9, ACE, 8});
    tap("insureBtn");
    stay();

    deal({10, 9, ACE, 8});
    EXPECT_TRUE(game.showing("insurePage"));
    tap("stayBtn");
    EXPECT_FALSE(game.showing("insurePage"));
    waitForBetting();

    deal({10, 9, KING, ACE});
    stay();
    EXPECT_EQ(finalBalance(), 900);
}

// A hand that still waits for hit or stay is lost on leaving, even 20 against 19. A blackjack
// needs no tap and is paid in full, and so is a hand on which the player has already stayed.
TEST_F(BlackjackTable, LeavingPlaysOutAllThatNeedsNoTap) {
    const struct {
        std::string moment;
        Ranks ranks;
        Duration afterDeal;
        // Empty where the player leaves without tapping stay.
        std::optional<Duration> afterStay;
        Credits balance;
    } cases[] = {
        {"a blackjack is being dealt", {ACE, KING, 2, 3, 4, 10}, 1s, {}, 1'200},
        {"a blackjack waits for the dealer", {ACE, KING, 10, 9}, 4500ms, {}, 1'200},
        {"a plain hand is being dealt", {10, 10, 10, 9}, 1s, {}, 900},
        {"the hand waits for hit or stay", {10, 10, 10, 9}, 5s, {}, 900},
        {"the dealer draws", {10, 10, 2, 3, 4, 5, KING}, 4s, 500ms, 1'100},
        {"the win counts up", {10, 10, 10, 9}, 4s, FRAME_TIME, 1'100},
    };
    for (const auto& each : cases) {
        SCOPED_TRACE(each.moment);
        open(1'000);
        deal(each.ranks, each.afterDeal);
        if (each.afterStay) {
            tap("stayBtn");
            game.wait(*each.afterStay);
        }
        // Clears the sounds and calls made so far, so that the checks below see only what follows
        // the leaving.
        game.events();
        shell.takeCalls();

        table->playOut();
        EXPECT_EQ(balance(), each.balance);
        table.remove();
        // Long enough for a leftover timer to pay a second time or make a sound.
        game.wait(10s);
        EXPECT_EQ(balance(), each.balance);
        EXPECT_THAT(game.events("sound"), IsEmpty());
        EXPECT_THAT(shell.takeCalls(), IsEmpty());
    }
}

TEST_F(BlackjackTable, TheLadderStopsAtItsEndsAndTheTopBetPaysExactly) {
    open(50'000'000);
    tap("minusBtn");
    for (const char* label : {"100", "500", "1K", "10K", "50K", "100K", "500K", "1M", "5M", "10M", "50M"}) {
        EXPECT_EQ(game.text("playerBet"), label);
        tap("plusBtn");
    }
    // One tap on minus and eleven on plus: the taps at either end of the ladder sound too, though
    // they change nothing.
    EXPECT_THAT(game.events("sound"), Contains("bjBet").Times(12));
    // The hit makes three sevens, which pay three times the 50,000,000 bet but do not show the
    // blackjack text.
    deal({7, 7, 10, 9, 7});
    EXPECT_EQ(balance(), 0);
    tap("hitBtn");
    EXPECT_FALSE(game.showing("bjText"));
    stay();
    EXPECT_EQ(finalBalance(), 150'000'000);
}

TEST_F(BlackjackTable, ABetThatCannotBePaidClearsTheTableAndOffersCredits) {
    // The first bet leaves 99, too little for a second. The table is cleared, yet the message of
    // the lost hand stays.
    open(199);
    deal({10, 8, 10, 9});
    stay();
    tap("dealBtn");
    game.wait(5s);
    EXPECT_FALSE(game.showing("card0") || game.showing("winLostMsg") || game.showing("playerPointMc"));
    EXPECT_EQ(game.text("winText"), "Dealer win");

    tap("noCreditWatch");
    EXPECT_THAT(shell.takeCalls(), Contains("video 0 10000"));
    tap("dealBtn");
    game.wait(1s);
    tap("collectBtn");
    // The 99 left over and the 500 that were collected.
    EXPECT_EQ(finalBalance(), 599);
}

TEST_F(BlackjackTable, EveryFifthHandShowsTheInterstitialThatTheFirstLoaded) {
    std::vector<std::string> calls;
    for (int hand = 1; hand <= 10; ++hand) {
        // Both sides hold 19, so the bet comes back and the credits last for all ten hands.
        deal({10, 9, 10, 9});
        stay();
        for (const std::string& call : shell.takeCalls()) {
            calls.push_back(std::to_string(hand) + " " + call);
        }
    }
    EXPECT_THAT(calls, ElementsAre("1 loadInterAds", "5 showInterAds", "6 loadInterAds", "10 showInterAds"));
}

TEST_F(BlackjackTable, OnlyTheBackKeyLeadsToTheLobby) {
    // Adds no call, so the single openLobby comes from the back key.
    game.stage().pressKey(Key::other);
    game.back();
    EXPECT_THAT(shell.takeCalls(), ElementsAre("openLobby"));
}

TEST_F(BlackjackTable, TheLongestHandStaysOnTheStage) {
    // Four twos, three threes and four aces make 21 with eleven cards, and the king, the tenth
    // hit, ends the hand. That card is tempCard9, counted from 0.
    deal({2, 2, 10, 9, 2, 2, 3, 3, 3, ACE, ACE, ACE, ACE, KING});
    tap("hitBtn", 10);
    waitForBetting();
    DisplayObject& last = game.get("tempCard9");
    EXPECT_LE(Harness::centreOf(last).x + last.bounds().width / 2, STAGE_AREA.width);

    deal({10, 9, 10, 9});
    // The next hand starts at its usual place again, however far the long one reached.
    EXPECT_EQ(Harness::centreOf(game.get("card0")).x, 220);
}

TEST_F(BlackjackTable, EveryFaceCanBeShownAndNumberCardsHaveTheirPips) {
    const Deck deck;
    int frame = 0;
    for (const CardRecord record : deck.cardArray()) {
        Card& card = table->add<Card>("card");
        card.showFace(record);
        // The card's frames follow the order of the deck, starting at 1.
        EXPECT_EQ(card.frame(), ++frame) << faceLabel(record);
        // Aces and court cards are left out; a 2 must show two pips and a 10 ten.
        if (record.card > ACE && record.card < JACK) {
            EXPECT_EQ(std::ranges::count_if(card.child("middle").children(), &DisplayObject::shown), record.card);
        }
    }
}

} // namespace
} // namespace quellory::blackjack
