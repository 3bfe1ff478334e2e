/*
 * Checks the blackjack rules on bare hands, without a stage or a table. Most cases are rows of
 * ranks that handOf turns into cards, and SCOPED_TRACE names the row that fails. Totals come
 * first, then the dealer's drawing, the settlement and the deck.
 */
#include "blackjack/Rules.h"

#include "blackjack/Deck.h"
#include "platform/Random.h"

#include <gtest/gtest.h>

#include <set>

namespace quellory::blackjack {
namespace {

using Ranks = std::vector<int>;

// Makes spades of all ranks, as the suit plays no part in these cases.
Hand handOf(const Ranks& ranks) {
    Hand hand;
    for (const int rank : ranks) {
        hand.push_back({Suit::spades, rank});
    }
    return hand;
}

// ACE, 5, 10 would be 26 with the ace as 11, so it counts 16; two aces make 11 + 1 = 12. A 21 of
// three cards is not a blackjack.
TEST(BlackjackRules, OneAceCountsElevenWhileItFits) {
    const struct {
        Ranks ranks;
        int total;
        bool blackjack;
    } cases[] = {
        {{ACE}, 11, false},         {{ACE, ACE}, 12, false},     {{ACE, KING}, 21, true},
        {{ACE, 5, 10}, 16, false},  {{ACE, 4, 6}, 21, false},    {{JACK, KING, ACE}, 21, false},
        {{JACK, 10, 2}, 22, false}, {{ACE, ACE, 10}, 12, false},
    };
    for (const auto& each : cases) {
        SCOPED_TRACE(testing::PrintToString(each.ranks));
        EXPECT_EQ(shownTotal(handOf(each.ranks)), each.total);
        EXPECT_EQ(isBlackjack(handOf(each.ranks)), each.blackjack);
        EXPECT_EQ(isBust(handOf(each.ranks)), each.total > 21);
    }
}

// The player's hand comes first. The dealer draws on 16 and stands on 17, even with an ace counted
// as 11, and draws against a blackjack too. A player's 22 stops the dealer even at 5.
TEST(BlackjackRules, DealerDrawsToSixteenUnlessThePlayerIsBust) {
    const Hand twenty = handOf({10, 10});
    EXPECT_TRUE(dealerDraws(twenty, handOf({6, 10})));
    EXPECT_TRUE(dealerDraws(handOf({ACE, KING}), handOf({6, 10})));
    EXPECT_FALSE(dealerDraws(twenty, handOf({7, 10})));
    EXPECT_FALSE(dealerDraws(twenty, handOf({ACE, 6})));
    EXPECT_FALSE(dealerDraws(handOf({10, 10, 2}), handOf({2, 3})));
}

TEST(BlackjackRules, SettlesByTheShownTotals) {
    using enum Result;
    const struct {
        Ranks player;
        Ranks dealer;
        // The message, the player's result, the dealer's result and the multiple of the bet paid
        // back, stake included: 1 for a tie, 2 for a win, 3 for a win with a blackjack or three
        // sevens.
        Settlement expected;
    } cases[] = {
        {{10, 9}, {10, 10}, {"Dealer win", lose, win, 0}},    {{ACE, 9}, {10, 9}, {"You win", win, lose, 2}},
        {{ACE, KING}, {10, 10}, {"You win", win, lose, 3}},   {{7, 7, 7}, {10, 9}, {"You win", win, lose, 3}},
        {{ACE, KING}, {7, 7, 7}, {"Tie Game", tie, tie, 1}},  {{7, 7, 7}, {ACE, KING}, {"Tie Game", tie, tie, 1}},
        {{10, 10, 2}, {2, 3}, {"Dealer wins", bust, win, 0}}, {{2, 3}, {10, 6, 6}, {"You wins", win, lose, 2}},
        {{7, 7, 7}, {10, 6, 6}, {"You wins", win, lose, 3}},
    };
    for (const auto& each : cases) {
        SCOPED_TRACE(testing::PrintToString(each.player) + " against " + testing::PrintToString(each.dealer));
        EXPECT_EQ(settle(handOf(each.player), handOf(each.dealer)), each.expected);
    }
}

TEST(BlackjackRules, ADeckDealsEachOfItsCardsOnce) {
    Random random(1);
    Deck deck;
    std::set<std::string> dealt;
    while (!deck.cardArray().empty()) {
        // insert yields false for a label that has been dealt before, so a repeated card fails at
        // its own draw.
        EXPECT_TRUE(dealt.insert(faceLabel(deck.draw(random))).second);
    }
    EXPECT_EQ(dealt.size(), 52);
}

} // namespace
} // namespace quellory::blackjack
