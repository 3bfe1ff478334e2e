#pragma once

#include "common/Credits.h"
#include "common/PrizeWheel.h"

namespace quellory {

/// The page of the daily wheel: one spin, then its prize. The only way out is to collect.
class dailySpin final : public Clip {
public:
    dailySpin(Stage& stage, std::function<void(Credits)> onCollected);

private:
    void spinTheWheel();
    void showPrize(Credits prize);

    PrizeWheel& wheel_;
    Clip& bonusSpinBtn_;
    std::function<void(Credits)> onCollected_;
};

} // namespace quellory
