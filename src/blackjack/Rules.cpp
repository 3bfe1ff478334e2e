/*
 * Decides when the dealer draws and how two finished hands compare, from the totals alone and
 * without any state.
 */
#include "blackjack/Rules.h"

namespace quellory::blackjack {

bool dealerDraws(const Hand& player, const Hand& dealer) {
    return !isBust(player) && shownTotal(dealer) < DEALER_STANDS_ON;
}

Settlement settle(const Hand& player, const Hand& dealer) {
    const int playerTotal = shownTotal(player);
    const int dealerTotal = shownTotal(dealer);
    const int winFactor = playerTotal == TWENTY_ONE ? WINNING_21_FACTOR : WIN_FACTOR;
    // Checked first, so a bust player loses whatever the dealer holds.
    if (isBust(player)) {
        return {"Dealer wins", Result::bust, Result::win, 0};
    }
    if (isBust(dealer)) {
        return {"You wins", Result::win, Result::lose, winFactor};
    }
    if (playerTotal > dealerTotal) {
        return {"You win", Result::win, Result::lose, winFactor};
    }
    if (playerTotal < dealerTotal) {
        return {"Dealer win", Result::lose, Result::win, 0};
    }
    // Equal totals tie, even a two-card 21 against a longer one.
    return {"Tie Game", Result::tie, Result::tie, TIE_FACTOR};
}

} // namespace quellory::blackjack
