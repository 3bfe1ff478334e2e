/*
 * Recomputes each spin's win from the stops and enters it in the ledger beside the stake. The bet
 * is read once at the start, so free repeats are paid on it too, and both evaluation hooks must
 * end by calling proceed.
 */
#include "soak/SpinWatcher.h"

#include "engine/slotMachine.h"
#include "soak/Readings.h"

namespace quellory {

void SpinWatcher::spinStarted() {
    bet_ = numberAt(machine_, "bet");
    lineRead_ = false;
    ledger_.stake("spin on " + machine_.cabinet().definition.name, bet_);
}

// The meter starts again as soon as the jackpot is won, so it is read beforehand.
void SpinWatcher::beforeEvaluation(const Action& proceed) {
    if (evaluate(machine_.cabinet().definition, machine_.reels().stops()).pay.isJackpot) {
        // Adding 50 rounds to the nearest hundred: 12,350 gives 124.
        jackpot_ = (numberAt(machine_, "progressiveText") + 50) / 100;
    }
    proceed();
}

void SpinWatcher::evaluated(SpinResult& /*result*/, const Action& proceed) {
    const Outcome outcome = evaluate(machine_.cabinet().definition, machine_.reels().stops());
    // Taken on losing spins too, which resets it to 1, so it can't carry over to a later win.
    const std::int64_t boxMultiplier = factors_.takeBoxMultiplier();
    bonusEarned_ = outcome.bonus;
    if (std::exchange(lineRead_, true)) {
        ledger_.note("spin: repeated for free");
    }
    if (machine_.stage().playingOut()) {
        ledger_.note("spin: played out on leaving");
    }
    if (outcome.pay.wins()) {
        bookWin(outcome.pay, boxMultiplier);
    }
    proceed();
}

void SpinWatcher::bookWin(const Pay& pay, std::int64_t boxMultiplier) {
    // Multiplying before halving keeps odd half-bets: a bet of 50 at 3 half-bets wins 75.
    Credits win = pay.isJackpot ? jackpot_ : bet_.amount() * pay.halfBets / 2;
    const auto multiply = [&](const std::string& source, std::int64_t factor) {
        // Factors compound, so 75 doubled twice becomes 300; a factor of 1 leaves no note.
        if (factor > 1) {
            ledger_.note("win: multiplied by " + source);
            win = win * factor;
        }
    };
    multiply("a medallion", medallionOnPayLine(machine_));
    multiply("a box", boxMultiplier);
    multiply("the doubled minute", factors_.doubled(machine_.stage()) ? 2 : 1);
    ledger_.award(pay.isJackpot ? "jackpot" : "line", win);
}

} // namespace quellory
