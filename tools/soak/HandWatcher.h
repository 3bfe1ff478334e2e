#pragma once

#include "platform/display/DisplayObject.h"
#include "soak/Ledger.h"

namespace quellory {

/// Books the hands of the blackjack table from the cards on the felt, by a count of its own. It sits
/// on the table, unseen, so that it also sees a hand that is played out as the table is left.
class HandWatcher final : public DisplayObject {
public:
    HandWatcher(Stage& stage, const DisplayObject& table, Ledger& ledger);

    /// Books the stake of a hand that has just been dealt, or the award of one that has just ended.
    void look();
    void insure() { insured_ = true; }

private:
    Credits betOnChip() const;
    void bookResult();

    const DisplayObject& table_;
    const DisplayObject& dealBtn_;
    Ledger& ledger_;
    /// Of the hand in play; 0 between hands.
    Credits bet_;
    bool insured_ = false;
};

} // namespace quellory
