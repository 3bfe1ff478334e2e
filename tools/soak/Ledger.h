#pragma once

#include "common/Credits.h"
#include "soak/Tally.h"

#include <deque>

namespace quellory {

/// The player's own account of the balance: what it was at the start, less the stakes, plus the
/// awards. It never looks at the game's, so the two can be held against each other.
class Ledger {
public:
    Ledger(Credits opening, Tally& tally) : balance_(opening), tally_(tally) {}

    void stake(const std::string& what, Credits amount) { enter("stake: " + what, Credits(0) - amount); }
    void award(const std::string& what, Credits amount) { enter("award: " + what, amount); }
    /// An entry that moves no credits, but may explain those around it.
    void note(const std::string& what) { enter(what, 0); }

    Credits balance() const { return balance_; }
    /// The last few entries, one a line.
    std::string lastEntries() const;

private:
    struct Entry {
        std::string what;
        Credits change;
    };

    void enter(const std::string& what, Credits change);

    Credits balance_;
    Tally& tally_;
    std::deque<Entry> last_;
};

} // namespace quellory
