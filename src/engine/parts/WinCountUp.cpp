/*
 * Queues payouts and counts them into the displays frame by frame, one at a time. Each way in
 * (add, open, a landed coin, the end of a count) leads to startNext, which takes the next payout
 * only if the road is open and no count runs. The profile is paid in finish alone; until then the
 * display adds the running part to the stored balance.
 */
#include "engine/parts/WinCountUp.h"

#include "common/CoinFlight.h"
#include "common/CreditsText.h"
#include "platform/display/TextField.h"

#include <utility>

namespace quellory {
namespace {

constexpr Point COIN_START{80, 315};

} // namespace

WinCountUp::WinCountUp(const Cabinet& cabinet, Listener listener)
    : cabinet_(cabinet), listener_(std::move(listener)), totalCredits_(cabinet.screen.child<TextField>("totalCredits")),
      winnerPaid_(cabinet.screen.child<TextField>("winnerPaid")), music_(cabinet.screen) {
    constexpr Credits balanceOfEmptyProfile = 25'000;
    cabinet.profile().score.saveIfAbsent(balanceOfEmptyProfile);
    showBalance();
}

void WinCountUp::add(Payout payout) {
    waiting_.push_back(std::move(payout));
    startNext();
}

void WinCountUp::addByCoin(Credits amount) {
    onCoin_ += amount;
    // Credits that join a flight only raise onCoin_: 100 and then 50 during the flight land as one
    // payout of 150.
    if (!coinOnStage_) {
        createCoinAnimation();
    }
    listener_.onChanged();
}

void WinCountUp::close() {
    closed_ = true;
    listener_.onChanged();
}

void WinCountUp::open(std::optional<Payout> spinWin) {
    closed_ = false;
    if (spinWin) {
        waiting_.push_front(std::move(*spinWin));
    }
    startNext();
}

void WinCountUp::stopCount() {
    // The next frame then finds the count complete and goes through finish, so the full amount is
    // still paid.
    winMoneyAnim_ = winMoney_;
}

void WinCountUp::charge(Credits stake) {
    cabinet_.profile().charge(stake);
    winnerPaid_.setText("0");
    showBalance();
}

void WinCountUp::createCoinAnimation() {
    coinOnStage_ = flyCoin(cabinet_.screen, COIN_START, totalCredits_, [this] { coinAnimationFinished(); });
    coinOnStage_->name = "coinOnStage";
}

void WinCountUp::coinAnimationFinished() {
    add({std::exchange(onCoin_, 0), Payout::PLAIN_TUNE});
}

void WinCountUp::startNext() {
    if (!closed_ && !counting() && !waiting_.empty()) {
        const Payout next = std::move(waiting_.front());
        waiting_.pop_front();
        winMoney_ = next.winMoney;
        if (next.tune == Payout::BIG_TUNE) {
            music_.startBig();
        } else if (!next.tune.empty()) {
            music_.startWith(next.tune);
        }
        frames_ = cabinet_.screen.eachFrame([this] { onEnterFrame(); });
    }
    listener_.onChanged();
}

void WinCountUp::onEnterFrame() {
    // A payout of 0 finishes on its first frame and is still reported to onCounted.
    if (winMoneyAnim_ >= winMoney_) {
        finish();
        return;
    }
    winMoneyAnim_ += stepFor(winMoney_, cabinet_.definition.countUpSteps);
    winnerPaid_.setText(winMoneyAnim_.digits());
    showBalance();
}

void WinCountUp::finish() {
    const Credits counted = std::exchange(winMoney_, 0);
    // Cleared before the balance is paid and shown, or showBalance would add the amount twice. The
    // timer must also stop before startNext, which does nothing while counting() is true.
    winMoneyAnim_ = 0;
    frames_.stop();
    cabinet_.profile().pay(counted);
    winnerPaid_.setText(counted.digits());
    showBalance();

    listener_.onCounted(counted);
    music_.stopWinSound();
    startNext();
}

void WinCountUp::showBalance() {
    const Credits shown = cabinet_.profile().balance() + winMoneyAnim_;
    if (shown == 0 && cabinet_.definition.zeroBalanceIsEmpty) {
        totalCredits_.setText("");
    } else {
        setText(totalCredits_, shown);
    }
}

} // namespace quellory
