/*
 * Pays a pending amount into the balance in steps that shrink with what is left. `add` only raises
 * the pending amount; `start` hooks a frame callback that pays one step at a time, and `finishNow`
 * settles the rest with a single payment.
 */
#include "common/PayoutCountUp.h"

#include "common/CountUpSteps.h"
#include "platform/display/DisplayObject.h"

namespace quellory {
namespace {

/// By the amount still pending.
constexpr CountUpBand PAYOUT_STEPS[] = {
    {10, 10},
    {100, 50},
    {500, 100},
    {1'000, 250},
    {2'500, 500},
    {5'000, 1'000},
    {10'000, 2'500},
    {50'000, 5'000},
    {100'000, 10'000},
    {1'000'000, 50'000},
    {10'000'000, 100'000},
    {100'000'000, 5'000'000},
    {Credits::most(), 10'000'000},
};

} // namespace

PayoutCountUp::PayoutCountUp(DisplayObject& owner, Profile& profile, Credits smallestStep, Action onStep)
    : owner_(owner), profile_(profile), smallestStep_(smallestStep), onStep_(std::move(onStep)), music_(owner) {}

void PayoutCountUp::start() {
    music_.start();
    // A second start joins the count already running, so there is never more than one step a
    // frame.
    if (!running()) {
        frames_ = owner_.eachFrame([this] { onEnterFrame(); });
    }
}

void PayoutCountUp::finishNow() {
    frames_.stop();
    music_.cut();
    if (bonusAmountWon_ == 0) {
        return;
    }
    // The top band's steps are all alike, so those of a huge amount can be taken in one.
    const CountUpBand top = std::end(PAYOUT_STEPS)[-1];
    const Credits topBandStart = std::end(PAYOUT_STEPS)[-2].below;
    // With 125,000,000 pending, 25,000,000 lies above the top band's start, so two steps of
    // 10,000,000 are taken here and the loop goes on from 105,000,000.
    Credits paid = top.step * (std::max(bonusAmountWon_ - topBandStart, Credits(0)).amount() / top.step.amount());
    bonusAmountWon_ -= paid;
    while (bonusAmountWon_ > 0) {
        paid += takeStep();
    }
    profile_.pay(paid);
    onStep_();
}

void PayoutCountUp::onEnterFrame() {
    if (bonusAmountWon_ > 0) {
        profile_.pay(takeStep());
        onStep_();
    } else {
        frames_.stop();
        music_.stopWinSound();
    }
}

// Pending stops at zero, but the full step is returned. With 120 pending and a smallest step of 1,
// the steps are 100 and then 50, which pays 150.
Credits PayoutCountUp::takeStep() {
    const Credits step = std::max(stepFor(bonusAmountWon_, PAYOUT_STEPS), smallestStep_);
    bonusAmountWon_ -= std::min(step, bonusAmountWon_);
    return step;
}

} // namespace quellory
