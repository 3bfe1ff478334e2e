/*
 * Lays one hidden sheet of ice over each reel, then turns each finished line into holds for the
 * next spin. The held flag lives on the reels, so spinStarted can tell which ice to clear from
 * what evaluated last wrote there, and the holds must be settled before proceed hands the result
 * on.
 */
#include "machines/features/ReelFreeze.h"

#include "engine/slotMachine.h"

#include <algorithm>

namespace quellory {

ReelFreeze::ReelFreeze(slotMachine& machine, SymbolId freezeSymbol, SymbolSet wilds)
    : machine_(machine), freezeSymbol_(freezeSymbol), wilds_(wilds) {
    const MachineDefinition& definition = machine.cabinet().definition;
    for (const Reel& reel : machine.reels()) {
        auto& ice = machine.child("overReels").add<Clip>("freeze", Variables{{"theme", definition.picture("")}});
        ice.name += std::to_string(reel.number);
        ice.moveTo({definition.pulsePositions.at(reel.number - 1).rest, PAY_LINE_Y});
        ice.visible = false;
        overlays_.push_back(&ice);
    }
}

Clip& ReelFreeze::overlay(const Reel& reel) const {
    return *overlays_.at(reel.number - 1);
}

void ReelFreeze::spinStarted() {
    for (const Reel& reel : machine_.reels()) {
        if (!reel.held) {
            overlay(reel).gotoAndStop(1);
            overlay(reel).visible = false;
        }
    }
}

void ReelFreeze::evaluated(SpinResult& result, const Action& proceed) {
    const Line& line = result.outcome.line;
    const bool thaws = threeOf(wilds_).matches(line);
    // Of the thawing lines, only the one with two freeze symbols still shows its ice.
    const bool showsIce = !thaws || std::ranges::count(line, freezeSymbol_) == 2;

    for (Reel& reel : machine_.reels()) {
        const bool onFreeze = reel.symbol() == freezeSymbol_;
        // The old flag is read before it is overwritten, so a held reel still on the symbol is let
        // go. Its ice can still show until spinStarted clears it.
        reel.held = onFreeze && !reel.held && !thaws;
        if (onFreeze && showsIce) {
            overlay(reel).visible = true;
            overlay(reel).gotoAndPlay(2);
        }
    }
    proceed();
}

} // namespace quellory
