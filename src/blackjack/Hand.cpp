/*
 * Names cards and adds up hands. The totals build on a hard count with aces as 1, which the soft
 * total raises when there is room.
 */
#include "blackjack/Hand.h"

#include <algorithm>
#include <array>

namespace quellory::blackjack {
namespace {

constexpr int COURT_VALUE = 10;
constexpr int SOFT_ACE_EXTRA = 10;

int hardTotal(const Hand& hand) {
    int total = 0;
    for (const CardRecord& record : hand) {
        total += std::min(record.card, COURT_VALUE);
    }
    return total;
}

} // namespace

std::string suitLetter(Suit suit) {
    constexpr std::array letters{"c", "h", "d", "s"};
    return letters.at(static_cast<std::size_t>(suit));
}

std::string faceLabel(CardRecord record) {
    return std::to_string(record.card) + suitLetter(record.suit);
}

int shownTotal(const Hand& hand) {
    const int hard = hardTotal(hand);
    const bool hasAce = std::ranges::find(hand, ACE, &CardRecord::card) != hand.end();
    // Ace and 6 are 7 hard and show 17; a 10 more makes 17 hard, and 27 would bust. A second ace
    // at 11 would always bust, so one raise is enough.
    return hasAce && hard + SOFT_ACE_EXTRA <= TWENTY_ONE ? hard + SOFT_ACE_EXTRA : hard;
}

bool isBust(const Hand& hand) {
    return hardTotal(hand) > TWENTY_ONE;
}

bool isBlackjack(const Hand& hand) {
    return hand.size() == 2 && shownTotal(hand) == TWENTY_ONE;
}

} // namespace quellory::blackjack
