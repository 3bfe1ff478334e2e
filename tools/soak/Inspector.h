#pragma once

#include "harness/Harness.h"
#include "soak/Ledger.h"

namespace quellory {

/// Holds one run of the app to what must always be true, and throws at the first thing that is not.
class Inspector {
public:
    Inspector(Harness& game, const Ledger& ledger, Tally& tally) : game_(game), ledger_(ledger), tally_(tally) {}

    /// After every move: the balance is not negative, and at a rest it is the ledger's and on display.
    void inspect(const DisplayObject& screen);
    /// For a moment at which nothing can be on its way into the balance.
    void requireBalance();
    /// For a screen at rest with nothing over it: it holds little more than it ever did in that state.
    void requireNoGrowth(const DisplayObject& screen);

private:
    struct Census {
        std::size_t objects;
        std::size_t timers;
    };

    bool atRest(const DisplayObject& screen);

    Harness& game_;
    const Ledger& ledger_;
    Tally& tally_;
    /// The game's balance and the ledger's, as they have been since `unchangedSince_`.
    std::pair<Credits, Credits> balances_;
    Duration unchangedSince_{};
    std::map<std::string, Census> smallestByScreen_;
};

} // namespace quellory
