#pragma once

#include "blackjack/Hand.h"

namespace quellory {
class Random;
} // namespace quellory

namespace quellory::blackjack {

/// The 52 cards of one hand. It is never shuffled: each draw picks at random from what is left.
class Deck {
public:
    Deck();

    CardRecord draw(Random& random);
    /// What is left, suit after suit from ace to king.
    const std::vector<CardRecord>& cardArray() const { return cardArray_; }

private:
    std::vector<CardRecord> cardArray_;
};

} // namespace quellory::blackjack
