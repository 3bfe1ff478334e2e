/*
 * Decides as a reel lands whether its stop stands or is replaced by one drawn from the settings.
 */
#include "machines/features/ReelSteering.h"

#include "engine/slotMachine.h"

namespace quellory {

ReelSteering::ReelSteering(slotMachine& machine, Steering steering)
    : random_(machine.cabinet().random()), steering_(std::move(steering)) {}

void ReelSteering::reelLanded(Reel& reel) {
    if (reel.number == REEL_COUNT) {
        return;
    }
    // With a shared draw, reel 1 must land before reel 2, which reuses the stored answer.
    if (reel.number == 1 || steering_.eachReelAlone) {
        winSomething_ = !random_.chance(steering_.chance);
    }
    if (!winSomething_) {
        const bool ontoGap = random_.chance(steering_.gapChance);
        const Stop listed = Stop::at(random_.oneOf(steering_.setSymbolArray));
        reel.placeOn(ontoGap ? listed.gapBefore() : listed);
    }
}

} // namespace quellory
