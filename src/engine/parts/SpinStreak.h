#pragma once

#include "engine/parts/Cabinet.h"

namespace quellory {

/// The box pick that rewards every 25th spin of the run with a multiplier for the next one.
class SpinStreak {
public:
    explicit SpinStreak(const Cabinet& cabinet) : cabinet_(cabinet) {}

    /// Opens the box pick if the run's spin count calls for it and none is open.
    void checkSpinStreak();
    /// The factor for the spin being evaluated, 1 if none waits. It is used up, win or not.
    int takeMultiplier();

private:
    void openMultiplier();
    void removeCongo(Clip& congratsPageMc);

    Cabinet cabinet_;
    Ref<Clip> miniGame_;
    int singleMultiplierVal_ = 1;
};

} // namespace quellory
