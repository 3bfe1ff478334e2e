/*
 * Answers a stop draw with a distance in half cells, using either one draw kept for the whole spin
 * or a fresh draw per reel.
 */
#include "machines/features/StopDraws.h"

#include "engine/slotMachine.h"

namespace quellory {
namespace {

constexpr int HALF_CELL = 1;
constexpr int WHOLE_CELL = 2;

} // namespace

TideStopDraw::TideStopDraw(slotMachine& machine) : random_(machine.cabinet().random()) {}

void TideStopDraw::spinStarted() {
    allBlank_ = random_.above(0.75);
}

std::optional<int> TideStopDraw::drawStop(const Reel& reel) {
    const bool fromBlank = reel.stop().isBlank();
    if (allBlank_) {
        // Blanks lie half a cell from symbols, so 2 from a blank or 1 from a symbol ends on a
        // blank.
        return fromBlank ? WHOLE_CELL : HALF_CELL;
    }
    return (fromBlank ? HALF_CELL : WHOLE_CELL) * (1 + random_.roundedUpTo(2));
}

ShortWalkStopDraw::ShortWalkStopDraw(slotMachine& machine) : random_(machine.cabinet().random()) {}

std::optional<int> ShortWalkStopDraw::drawStop(const Reel& /*reel*/) {
    return random_.chance(0.5) ? WHOLE_CELL : HALF_CELL;
}

} // namespace quellory
