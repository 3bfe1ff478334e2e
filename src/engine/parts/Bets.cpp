/*
 * Keeps the chosen bet as an index into a fixed ladder, which the buttons move and the text field
 * shows. Each change goes through setBet, so index and text stay in step. ceiling() bounds the
 * index by the room that the run is in.
 */
#include "engine/parts/Bets.h"

#include "platform/display/TextField.h"

namespace quellory {
namespace {

constexpr BetStep LADDER[] = {
    {Bets::LOWEST_BET, 1},
    {100, 2},
    {500, 3},
    {1'000, 4},
    {5'000, 5},
    {10'000, 6},
    {25'000, 7},
    {50'000, 8},
    {100'000, 9},
    {250'000, 11},
    {500'000, 12},
    {1'000'000, 12},
    {5'000'000, 12},
    {Bets::HIGHEST_BET, 12},
};

/// The top of the ladder is for the high-roller room only.
constexpr std::size_t HIGH_ROLLER_STEPS = 3;

} // namespace

Bets::Bets(const Cabinet& cabinet)
    : cabinet_(cabinet), bet_(cabinet.screen.child<TextField>("bet")), betPlus_(cabinet.screen.child("betPlus")),
      betMinus_(cabinet.screen.child("betMinus")), betMax_btn_(cabinet.screen.child("betMax_btn")) {
    betPlus_.onTap([this] { setBet(std::min(betMoneyValue_ + 1, ceiling())); });
    // The index is unsigned, so step 0 is tested first: subtracting from it would wrap round.
    betMinus_.onTap([this] { setBet(betMoneyValue_ > 0 ? betMoneyValue_ - 1 : 0); });
    betMax_btn_.onTap([this] { betMax(); });
    setBet(0);
}

const BetStep& Bets::current() const {
    return LADDER[betMoneyValue_];
}

void Bets::lowerToAffordable() {
    if (current().bet > cabinet_.profile().balance()) {
        betMax();
    }
}

void Bets::setEnabled(bool enabled) {
    betPlus_.enabled = betMinus_.enabled = betMax_btn_.enabled = enabled;
}

std::size_t Bets::ceiling() const {
    // The last index is 13, the 10,000,000 bet; outside high mode it is 10, the 500,000 bet.
    return std::size(LADDER) - 1 - (cabinet_.prntMain.run().highMode ? 0 : HIGH_ROLLER_STEPS);
}

void Bets::setBet(std::size_t step) {
    betMoneyValue_ = step;
    bet_.setText(current().bet.digits());
}

void Bets::betMax() {
    const Credits balance = cabinet_.profile().balance();
    if (balance > 0 && balance < LOWEST_BET) {
        return;
    }
    std::size_t step = ceiling();
    // With 7,000 credits the walk stops at step 4, the 5,000 bet.
    while (step > 0 && LADDER[step].bet > balance) {
        --step;
    }
    setBet(step);
}

} // namespace quellory
