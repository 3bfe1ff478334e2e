#pragma once

#include "blackjack/Hand.h"

#include <string_view>

namespace quellory::blackjack {

/// Soft totals included.
inline constexpr int DEALER_STANDS_ON = 17;

// What is credited, in bets. The stake was taken at the deal, so it is part of these.
inline constexpr int TIE_FACTOR = 1;
inline constexpr int WIN_FACTOR = 2;
/// For every winning 21, of however many cards.
inline constexpr int WINNING_21_FACTOR = 3;
/// Insurance costs nothing, and pays this against a dealer's blackjack.
inline constexpr int INSURANCE_FACTOR = 2;

/// How a hand ended for one side. The values are the frames of its badge.
enum class Result { win = 1, lose, tie, bust };

struct Settlement {
    std::string_view winText;
    Result player;
    Result dealer;
    /// Bets credited to the player.
    int factor;

    friend bool operator==(const Settlement&, const Settlement&) = default;
};

bool dealerDraws(const Hand& player, const Hand& dealer);
/// For two finished hands.
Settlement settle(const Hand& player, const Hand& dealer);

} // namespace quellory::blackjack
