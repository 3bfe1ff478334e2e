/*
 * Saves a share of each paid bet in the profile's piggy bank and slides the pig into view on every
 * tenth counted spin.
 */
#include "engine/parts/Piggy.h"

namespace quellory {
namespace {

constexpr int SHARE_PERCENT = 5;
constexpr int SPINS_PER_VISIT_OF_PIG = 10;
constexpr double SHOWN_Y = 91;
constexpr double HIDDEN_Y = -63.5;

} // namespace

Piggy::Piggy(const Cabinet& cabinet) : cabinet_(cabinet), piggyAnim_(cabinet.screen.child("piggyAnim")) {
    piggyAnim_.y = HIDDEN_Y;
}

void Piggy::showPiggy(Credits paidBet) {
    if (!cabinet_.definition.piggyAccrual) {
        return;
    }
    // Adding 99 before the whole-number division rounds up: a bet of 50 gives 349 / 100, so 3.
    const Credits shareRoundedUp = (paidBet.amount() * SHARE_PERCENT + 99) / 100;
    auto& piggyAmount = cabinet_.profile().piggyAmount;
    piggyAmount.save(piggyAmount.valueOr(0) + shareRoundedUp);

    if (++piggyCollect_ % SPINS_PER_VISIT_OF_PIG == 0) {
        piggyAnim_.play();
        piggyAnim_.tween({.y = SHOWN_Y, .duration = 500ms});
        // The pig is in place at 500 ms and leaves at 1,500 ms.
        piggyAnim_.tween(
            {.y = HIDDEN_Y, .duration = 500ms, .delay = 1500ms, .onComplete = [this] { piggyAnim_.stop(); }});
    }
}

} // namespace quellory
