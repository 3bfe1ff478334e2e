/*
 * Matches a line against a pattern by trying its distinct orders, and tells which symbols a
 * pattern asks for.
 */
#include "engine/rules/PayTable.h"

#include <algorithm>

namespace quellory {

bool Pattern::matches(Line line) const {
    // `next_permutation` reaches every order only when it starts from the lowest.
    std::ranges::sort(line);
    do {
        if (slots[0].contains(line[0]) && slots[1].contains(line[1]) && slots[2].contains(line[2])) {
            return true;
        }
    } while (std::ranges::next_permutation(line).found);
    return false;
}

bool Pattern::names(SymbolId symbol) const {
    return std::ranges::any_of(slots, [symbol](SymbolSet slot) { return slot != anything && slot.contains(symbol); });
}

} // namespace quellory
