#pragma once

#include <string>
#include <vector>

namespace quellory::blackjack {

/// In the order of a fresh deck.
enum class Suit { clubs, hearts, diamonds, spades };

inline constexpr int ACE = 1;
inline constexpr int JACK = 11;
inline constexpr int KING = 13;
inline constexpr int TWENTY_ONE = 21;

struct CardRecord {
    Suit suit;
    /// The rank, from ACE to KING.
    int card;

    friend bool operator==(const CardRecord&, const CardRecord&) = default;
};

/// "c", "h", "d" or "s".
std::string suitLetter(Suit suit);
/// Rank and suit letter: "12h" is the queen of hearts.
std::string faceLabel(CardRecord record);

/// Cards in the order in which they were dealt.
using Hand = std::vector<CardRecord>;

/// Court cards count 10 and aces 1, but one ace counts 11 where that does not bust the hand.
int shownTotal(const Hand& hand);
bool isBust(const Hand& hand);
/// 21 with the first two cards.
bool isBlackjack(const Hand& hand);

} // namespace quellory::blackjack
