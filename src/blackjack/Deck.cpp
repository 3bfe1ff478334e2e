/*
 * Builds the deck in a fixed order and deals by removing a randomly picked card, so no card comes
 * twice.
 */
#include "blackjack/Deck.h"

#include "platform/Random.h"

namespace quellory::blackjack {

Deck::Deck() {
    for (const Suit suit : {Suit::clubs, Suit::hearts, Suit::diamonds, Suit::spades}) {
        for (int rank = ACE; rank <= KING; ++rank) {
            cardArray_.push_back({suit, rank});
        }
    }
}

CardRecord Deck::draw(Random& random) {
    const auto picked = cardArray_.begin() + random.below(static_cast<int>(cardArray_.size()));
    // Copied before erase(), which invalidates the iterator.
    const CardRecord record = *picked;
    cardArray_.erase(picked);
    return record;
}

} // namespace quellory::blackjack
