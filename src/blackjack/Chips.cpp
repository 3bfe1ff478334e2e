/*
 * Moves the chip stacks between the two sides and their spots on the felt, each move being one
 * timed slide. A hand starts from reset(), then places its bet and perhaps its insurance, and the
 * settle methods send the stacks to whoever won them.
 */
#include "blackjack/Chips.h"

#include "platform/display/TextField.h"

namespace quellory::blackjack {
namespace {

constexpr Point PLAYER_REST{62, 887};
constexpr Point PLAYER_SIDE{60, 887};
constexpr Point DEALER_SIDE{620, 208};
constexpr Point BET_SPOT{200, 600};
constexpr Point INSURANCE_SPOT{100, 396};
constexpr Duration SLIDE_TIME = 500ms;

void slide(Clip& stack, Point to, Action onArrival = {}) {
    stack.tween({.x = to.x, .y = to.y, .duration = SLIDE_TIME, .onComplete = std::move(onArrival)});
}

} // namespace

Chips::Chips(const Clip& table)
    : tokenBunch_(table.child("tokenBunch")), tokenAmount_(tokenBunch_.child<TextField>("tokenAmount")),
      tokenFromDealer_(table.child("tokenFromDealer")), insuranceTokenBunch_(table.child("insuranceTokenBunch")) {}

void Chips::reset() {
    tokenBunch_.moveTo(PLAYER_REST);
    tokenAmount_.setText("");
    insuranceTokenBunch_.moveTo(PLAYER_REST);
    tokenFromDealer_.moveTo(DEALER_SIDE);
}

void Chips::placeBet(std::string label) {
    // The amount is written on arrival, so the stack slides without a label.
    slide(tokenBunch_, BET_SPOT, [this, label = std::move(label)] { tokenAmount_.setText(label); });
}

void Chips::settleBet(Result forPlayer) {
    if (forPlayer == Result::win) {
        // The payment first joins the bet, and its arrival starts both stacks towards the player.
        slide(tokenFromDealer_, BET_SPOT, [this] {
            slide(tokenBunch_, PLAYER_SIDE);
            slide(tokenFromDealer_, PLAYER_SIDE);
        });
    } else {
        // A tie returns the bet, while a loss and a bust both send it to the dealer.
        slide(tokenBunch_, forPlayer == Result::tie ? PLAYER_SIDE : DEALER_SIDE);
    }
}

void Chips::placeInsurance() {
    slide(insuranceTokenBunch_, INSURANCE_SPOT);
}

void Chips::settleInsurance(bool pays) {
    slide(insuranceTokenBunch_, pays ? PLAYER_SIDE : DEALER_SIDE);
}

} // namespace quellory::blackjack
