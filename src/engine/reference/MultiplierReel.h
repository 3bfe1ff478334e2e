#pragma once

#include "engine/parts/Reel.h"

namespace quellory {

/// A fourth reel that turns once for every win and multiplies it by where it comes to rest. The
/// win is not shown, reported or counted until then.
class MultiplierReel final : public Feature {
public:
    explicit MultiplierReel(slotMachine& machine);

    void evaluated(SpinResult& result, const Action& proceed) override;

private:
    void moveReel4(SpinResult& result, const Action& proceed);
    void settle(SpinResult& result, const Action& proceed);

    Random& random_;
    Drum drum_;
};

} // namespace quellory
