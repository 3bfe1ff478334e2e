/*
 * Applies each entry to the balance, counts it by name and keeps the latest 12 for lastEntries(),
 * oldest first.
 */
#include "soak/Ledger.h"

namespace quellory {
namespace {

constexpr std::size_t ENTRIES_KEPT = 12;

} // namespace

std::string Ledger::lastEntries() const {
    std::string text;
    for (const Entry& entry : last_) {
        // A change of 0, as from note(), is listed by name alone.
        text += "  " + entry.what + (entry.change == 0 ? "" : " " + entry.change.digits()) + "\n";
    }
    return text;
}

void Ledger::enter(const std::string& what, Credits change) {
    balance_ += change;
    ++tally_[what];
    last_.push_back({what, change});
    if (last_.size() > ENTRIES_KEPT) {
        last_.pop_front();
    }
}

} // namespace quellory
