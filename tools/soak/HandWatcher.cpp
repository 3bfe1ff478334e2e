/*
 * Follows each hand from deal to result by polling the table, once a frame and whenever look() is
 * called from outside. The stake is booked when the hand appears and the award when both result
 * badges are up, from a separate count of the two fans.
 */
#include "soak/HandWatcher.h"

#include "blackjack/Card.h"
#include "platform/display/TextField.h"
#include "soak/Readings.h"

#include <algorithm>

namespace quellory {
namespace {

using blackjack::ACE;
using blackjack::KING;
using blackjack::TWENTY_ONE;

struct Count {
    int total = 0;
    int cards = 0;
};

// The frame number runs through the ranks suit by suit, so the remainder gives the rank. Aces
// count 1 at first, and at most one is raised to 11: ace and 6 make 17, two aces 12, but ace, king
// and 5 stay at 16.
Count countOf(const DisplayObject& fan) {
    Count count;
    bool hasAce = false;
    for (const auto& child : fan.children()) {
        if (dynamic_cast<const blackjack::Card*>(child.get()) != nullptr) {
            const int rank = (child->frame() - 1) % KING + 1;
            hasAce = hasAce || rank == ACE;
            count.total += std::min(rank, 10);
            ++count.cards;
        }
    }
    count.total += hasAce && count.total + 10 <= TWENTY_ONE ? 10 : 0;
    return count;
}

/// Each side gets its badge at the latest when the hand is settled.
bool showsResult(const DisplayObject& table) {
    return std::ranges::count(table.children(), "winLostMsg", &DisplayObject::name) == 2;
}

} // namespace

HandWatcher::HandWatcher(Stage& stage, const DisplayObject& table, Ledger& ledger)
    : DisplayObject(stage, "HandWatcher"), table_(table), dealBtn_(table.child("dealBtn")), ledger_(ledger) {
    eachFrame([this] { look(); });
}

// The bet doubles as the state, so repeated calls book nothing twice: a stake needs it to be 0, an
// award needs it above 0.
void HandWatcher::look() {
    if (bet_ == 0 && !dealBtn_.visible && !showsResult(table_)) {
        bet_ = betOnChip();
        insured_ = false;
        ledger_.stake("hand", bet_);
    } else if (bet_ > 0 && showsResult(table_)) {
        bookResult();
        bet_ = 0;
    }
}

Credits HandWatcher::betOnChip() const {
    const std::string& label = table_.child<TextField>("playerBet").text();
    if (label.ends_with('M')) {
        return numberIn(label) * 1'000'000;
    }
    return numberIn(label) * (label.ends_with('K') ? 1'000 : 1);
}

// The stake was taken off at the deal, so awards include it: a bet of 100 returns 200 for a win,
// 300 for a win with 21, and 100 for a tie. Insurance is settled separately and can pay on a lost
// hand.
void HandWatcher::bookResult() {
    const Count player = countOf(table_.child("playerFan"));
    const Count dealer = countOf(table_.child("dealerFan"));
    if (player.total <= TWENTY_ONE && (dealer.total > TWENTY_ONE || player.total > dealer.total)) {
        ledger_.award("hand won", bet_ * (player.total == TWENTY_ONE ? 3 : 2));
    } else if (player.total <= TWENTY_ONE && player.total == dealer.total) {
        ledger_.award("hand tied", bet_);
    }
    if (insured_ && dealer.total == TWENTY_ONE && dealer.cards == 2) {
        ledger_.award("insurance", bet_ * 2);
    }
}

} // namespace quellory
