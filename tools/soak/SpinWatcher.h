#pragma once

#include "engine/Feature.h"
#include "soak/Ledger.h"
#include "soak/WinFactors.h"

namespace quellory {

/// Books a machine's spins from what its cabinet shows: the bet display, the stops on the pay line,
/// the fourth reel and the jackpot meter. It changes nothing and never looks at the engine's amount.
class SpinWatcher final : public Feature {
public:
    SpinWatcher(slotMachine& machine, Ledger& ledger, WinFactors& factors)
        : machine_(machine), ledger_(ledger), factors_(factors) {}

    void spinStarted() override;
    void beforeEvaluation(const Action& proceed) override;
    void evaluated(SpinResult& result, const Action& proceed) override;

    /// The bet of the last spin.
    Credits bet() const { return bet_; }
    /// Whether the last spin has earned a bonus round that has not been paid yet.
    bool takeBonusRound() { return std::exchange(bonusEarned_, false); }

private:
    void bookWin(const Pay& pay, std::int64_t boxMultiplier);

    slotMachine& machine_;
    Ledger& ledger_;
    WinFactors& factors_;
    Credits bet_;
    Credits jackpot_;
    bool lineRead_ = false;
    bool bonusEarned_ = false;
};

} // namespace quellory
