#pragma once

#include "blackjack/Card.h"
#include "blackjack/Rules.h"

namespace quellory {
class TextField;
} // namespace quellory

namespace quellory::blackjack {

/// What lies on the felt for one side, the player or the dealer: a fan of cards, its total and its
/// badges. A fan that would run off the stage slides to the left, and its total with it.
class Seat {
public:
    struct Places {
        /// The side's children in the layout start with this: "player" has `playerPoint`.
        std::string side;
        /// The top edge of the cards.
        double cardsY;
        double winLostY;
        double bjTextY;
    };

    Seat(Clip& table, Places places);

    /// Sends a card from the deck, face down, to the end of the fan.
    Card& addCard(std::string name, Action onLanded = {});
    void showTotal(int total);
    /// A side gets one badge a hand, so a bust stays a bust through the settlement.
    void showWinLost(Result result);
    void showBlackjack();
    void clear();

private:
    Clip& addBadge(const std::string& symbol, double y);

    Clip& table_;
    Places places_;
    Clip& dealDeck_;
    Clip& fan_;
    Clip& pointMc_;
    TextField& point_;
    std::vector<Ref<Card>> cards_;
    Ref<Clip> winLost_;
    Ref<Clip> bjText_;
};

} // namespace quellory::blackjack
