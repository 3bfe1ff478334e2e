#pragma once

#include "engine/parts/Cabinet.h"

namespace quellory {

/// Drops a share of every bet into the lobby's piggy bank, and lets the pig look in now and then.
class Piggy {
public:
    explicit Piggy(const Cabinet& cabinet);

    /// Does nothing on a machine without `piggyAccrual`.
    void showPiggy(Credits paidBet);

private:
    Cabinet cabinet_;
    Clip& piggyAnim_;
    int piggyCollect_ = 0;
};

} // namespace quellory
