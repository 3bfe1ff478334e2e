#pragma once

#include "engine/Feature.h"

namespace quellory {

/// Gives a win, with the chance that its rule names, another go for free: once it is counted the
/// winning symbols shiver, the reels turn once around and the line is paid again, with a new chance.
class CrazyRespin final : public Feature {
public:
    explicit CrazyRespin(slotMachine& machine) : machine_(machine) {}

    void evaluated(SpinResult& result, const Action& proceed) override;
    void countUpEnded() override;

private:
    void shiverTween();
    void goCrazy();

    slotMachine& machine_;
    /// The win now being counted has drawn another go.
    bool shouldShiver_ = false;
};

} // namespace quellory
