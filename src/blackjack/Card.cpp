/*
 * Shows a card's back until a face is asked for, then builds the face from the record's rank and
 * suit. Turning over is showing the face plus a short widening, and the presence of the face marks
 * a card as turned.
 */
#include "blackjack/Card.h"

#include <array>

namespace quellory::blackjack {
namespace {

constexpr Duration TURN_TIME = 180ms;
constexpr double EDGE_ON = 0.1;

std::string indexOf(int rank) {
    constexpr std::array indices{"A", "2", "3", "4", "5", "6", "7", "8", "9", "10", "J", "Q", "K"};
    return indices.at(static_cast<std::size_t>(rank - ACE));
}

Variables faceOf(CardRecord record) {
    const bool red = record.suit == Suit::hearts || record.suit == Suit::diamonds;
    const bool pictured = record.card == ACE || record.card >= JACK;
    const std::string index = indexOf(record.card);
    return {{"name", faceLabel(record)},
            {"suit", suitLetter(record.suit)},
            {"index", index},
            {"characters", std::to_string(index.size())},
            {"ink", red ? "#D50F25" : "#17122B"},
            {"middle", pictured ? "cardPortrait" : "cardPips"},
            {"portrait", faceLabel(record)}};
}

} // namespace

Card::Card(Stage& stage, std::string instanceName) : Clip(stage, "Card") {
    name = std::move(instanceName);
    gotoAndStop("Back");
}

void Card::showFace(CardRecord record) {
    face_.remove();
    face_ = add<Clip>("cardFace", faceOf(record));
    // The middle's frame is chosen by rank, from 1 for an ace to 13 for a king.
    face_->child("middle").gotoAndStop(record.card);
    gotoAndStop(faceLabel(record));
}

void Card::turnOver(CardRecord record) {
    if (!face_) {
        showFace(record);
        // The face is already in place, so it opens from a tenth of its width to full.
        scaleX = EDGE_ON;
        tween({.scaleX = 1, .duration = TURN_TIME});
    }
}

} // namespace quellory::blackjack
