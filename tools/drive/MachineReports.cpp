/*
 * Reports on slot machines as JSON: where the reels of the one on the stage stand, and what each
 * combination of stops pays on a machine given by name. The second needs no running game, since it
 * works from the machine's definition alone.
 */
#include "drive/MachineReports.h"

#include "engine/slotMachine.h"
#include "machines/MachineTable.h"

#include <stdexcept>

namespace quellory {
namespace {

/// 3 rather than 3.0.
Json fromHalves(int halves) {
    // Halves that make a whole are written as an integer: 6 gives 3, and 5 gives 2.5.
    return halves % 2 == 0 ? Json(halves / 2) : Json(halves / 2.0);
}

Json stopList(const Stops& stops) {
    return {fromHalves(stops[0].halves), fromHalves(stops[1].halves), fromHalves(stops[2].halves)};
}

Json lineAt(const MachineDefinition& machine, const Stops& stops) {
    const Outcome outcome = evaluate(machine, stops);
    Json reels = Json::array();
    for (std::size_t i = 0; i < REEL_COUNT; ++i) {
        if (outcome.shouldAnimate[i]) {
            // Reels are numbered from 1 in the report, so {true, false, true} gives [1, 3].
            reels.push_back(i + 1);
        }
    }
    return {{"stops", stopList(stops)},
            {"factor", outcome.pay.isJackpot ? Json("jackpot") : fromHalves(outcome.pay.halfBets)},
            {"light", static_cast<int>(outcome.light)},
            {"reels", reels},
            {"bonus", outcome.bonus},
            {"respin", startsThirdSpin(machine, stops)}};
}

} // namespace

Json reelsOn(Stage& stage) {
    for (const MachineEntry& entry : machineUnlockTable()) {
        // An object that has a machine's name but is not a machine is passed over. If several are
        // there, the first in the table's order is reported.
        if (auto* machine = dynamic_cast<slotMachine*>(stage.root().find(entry.name))) {
            return {{"stops", stopList(machine->reels().stops())}};
        }
    }
    throw std::logic_error("no machine is showing");
}

Json paysOf(const std::string& machine) {
    const MachineEntry* entry = findMachine(machine);
    if (entry == nullptr) {
        throw std::invalid_argument("there is no machine '" + machine + "'");
    }
    const MachineDefinition definition = entry->define();
    Json lines = Json::array();
    for (const Stops& stops : everyThreeStops(definition.maxSegments())) {
        lines.push_back(lineAt(definition, stops));
    }
    return {{"lines", lines}};
}

} // namespace quellory
