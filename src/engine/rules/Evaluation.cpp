/*
 * Turns resting reels into a result by looking them up in the machine's tables. `evaluate` reads
 * the line from the main strip map, while the third-spin functions read a separate map where the
 * machine has one. Nothing here keeps state between calls.
 */
#include "engine/rules/Evaluation.h"

#include "engine/MachineDefinition.h"

#include <algorithm>

namespace quellory {
namespace {

const StripMap& thirdSpinReading(const MachineDefinition& machine) {
    return machine.thirdSpinReading ? *machine.thirdSpinReading : machine.stripMap;
}

} // namespace

Outcome evaluate(const MachineDefinition& machine, const Stops& stops) {
    Outcome outcome{.line = machine.stripMap.lineAt(stops)};
    const auto rule =
        std::ranges::find_if(machine.payTable, [&](const PayRule& each) { return each.pattern.matches(outcome.line); });
    // A matching rule that pays nothing still ends the search, and the outcome stays a loss.
    if (rule != machine.payTable.end() && rule->pay.wins()) {
        outcome.pay = rule->pay;
        outcome.light = rule->light;
        std::ranges::transform(outcome.line, outcome.shouldAnimate.begin(), [&](SymbolId symbol) {
            return rule->pulse == Pulse::allReels || rule->pattern.names(symbol);
        });
    }
    if (const auto& trigger = machine.bonusTrigger) {
        outcome.bonus = outcome.line.back() == trigger->symbol && (trigger->besideWin || !outcome.pay.wins());
    }
    return outcome;
}

bool startsThirdSpin(const MachineDefinition& machine, const Stops& stops) {
    const Line line = thirdSpinReading(machine).lineAt(stops);
    // `anything` contains BLANK too, so without this check a pair could match on a gap.
    return line[0] != BLANK && line[1] != BLANK &&
           std::ranges::any_of(machine.thirdSpinRule,
                               [&](const PromisingPair& pair) { return pair.matches(line[0], line[1]); });
}

Stop thirdSpinTarget(const MachineDefinition& machine, Stop reel2) {
    if (machine.thirdSpinLanding.target == ThirdSpinLanding::Target::sameStop) {
        return reel2;
    }
    // The symbol's number serves as a cell index: symbol 4 gives 8 halves, which is cell 4.
    return Stop::at(thirdSpinReading(machine).symbolAt(1, reel2));
}

} // namespace quellory
