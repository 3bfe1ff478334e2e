#pragma once

#include "blackjack/Deck.h"

#include <algorithm>

namespace quellory {

/// The draws that make a fresh deck give these ranks: the player's two, the up-card, the hole card,
/// then all further cards.
inline std::vector<double> drawsForRanks(const std::vector<int>& ranks) {
    std::vector<blackjack::CardRecord> left = blackjack::Deck().cardArray();
    std::vector<double> draws;
    for (const int rank : ranks) {
        const auto card = std::ranges::find(left, rank, &blackjack::CardRecord::card);
        draws.push_back((static_cast<double>(card - left.begin()) + 0.5) / static_cast<double>(left.size()));
        left.erase(card);
    }
    return draws;
}

} // namespace quellory
