#include "blackjack/Seat.h"

#include "platform/display/Stage.h"
#include "platform/display/TextField.h"

namespace quellory::blackjack {
namespace {

constexpr double CENTRE_X = 240;
constexpr double FAN_STEP = 20;
/// The last place at which a card still keeps clear of the stage's edge.
constexpr double RIGHTMOST_CARD_X = 428;
constexpr Duration CARD_FLIGHT = 1s;
constexpr Duration FAN_SLIDE = 400ms;

constexpr int PLAIN_FRAME = 1;
constexpr int LOST_FRAME = 2;
constexpr int WON_FRAME = 3;

/// The first two cards lie either side of the centre; the others follow closer together.
double cardX(std::size_t cardsInHand) {
    if (cardsInHand <= 2) {
        return cardsInHand == 1 ? CENTRE_X - FAN_STEP : CENTRE_X + FAN_STEP;
    }
    return CENTRE_X + FAN_STEP * static_cast<double>(cardsInHand);
}

} // namespace

Seat::Seat(Clip& table, Places places)
    : table_(table), places_(std::move(places)), dealDeck_(table.child("dealDeck")),
      fan_(table.child(places_.side + "Fan")), pointMc_(table.child(places_.side + "PointMc")),
      point_(table.child<TextField>(places_.side + "Point")) {}

Card& Seat::addCard(std::string name, Action onLanded) {
    Card& card = fan_.add<Card>(std::move(name));
    cards_.emplace_back(card);
    const double x = cardX(cards_.size());
    card.moveTo({dealDeck_.x - fan_.x, dealDeck_.y});
    card.tween({.x = x, .y = places_.cardsY, .duration = CARD_FLIGHT, .onComplete = std::move(onLanded)});
    if (x > RIGHTMOST_CARD_X) {
        fan_.tween({.x = RIGHTMOST_CARD_X - x, .duration = FAN_SLIDE});
    }
    return card;
}

void Seat::showTotal(int total) {
    point_.setText(std::to_string(total));
    pointMc_.visible = true;
}

void Seat::showWinLost(Result result) {
    if (winLost_) {
        return;
    }
    winLost_ = addBadge("winLostMsg", places_.winLostY);
    winLost_->gotoAndStop(static_cast<int>(result));
    if (result != Result::tie) {
        pointMc_.gotoAndStop(result == Result::win ? WON_FRAME : LOST_FRAME);
    }
    table_.stage().playSound("bjChip");
}

void Seat::showBlackjack() {
    bjText_ = addBadge("bjText", places_.bjTextY);
}

void Seat::clear() {
    for (const Ref<Card>& card : cards_) {
        card.remove();
    }
    cards_.clear();
    fan_.stopTweens();
    fan_.x = 0;
    winLost_.remove();
    bjText_.remove();
    point_.setText("");
    pointMc_.gotoAndStop(PLAIN_FRAME);
    pointMc_.visible = false;
}

Clip& Seat::addBadge(const std::string& symbol, double y) {
    // A badge hangs its artwork from the top edge of the cards, so that it clears their indices.
    Clip& badge = table_.add<Clip>(symbol, Variables{{"cardsTop", std::to_string(places_.cardsY - y)}});
    badge.moveTo({CENTRE_X, y});
    return badge;
}

} // namespace quellory::blackjack
