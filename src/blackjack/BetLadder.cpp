/*
 * Keeps the chosen bet as a step on a fixed ladder of amounts, from which both the amount and its
 * short label are derived.
 */
#include "blackjack/BetLadder.h"

#include <algorithm>
#include <array>

namespace quellory::blackjack {
namespace {

constexpr std::array<Credits, 11> BETS{100,     500,       1'000,     10'000,     50'000,    100'000,
                                       500'000, 1'000'000, 5'000'000, 10'000'000, 50'000'000};
constexpr std::int64_t THOUSAND = 1'000;
constexpr std::int64_t MILLION = 1'000'000;

} // namespace

void BetLadder::setBet(int steps) {
    // Steps count from 1, so betAmount() subtracts one for the index. At step 11, +1 stays at 11.
    betVal_ = std::clamp(betVal_ + steps, 1, static_cast<int>(BETS.size()));
}

Credits BetLadder::betAmount() const {
    return BETS.at(static_cast<std::size_t>(betVal_ - 1));
}

std::string BetLadder::label() const {
    const std::int64_t bet = betAmount().amount();
    if (bet >= MILLION) {
        return std::to_string(bet / MILLION) + "M";
    }
    // The division loses nothing, as these bets are whole thousands: 50'000 gives "50K".
    return bet >= THOUSAND ? std::to_string(bet / THOUSAND) + "K" : std::to_string(bet);
}

} // namespace quellory::blackjack
