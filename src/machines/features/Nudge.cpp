/*
 * Sends each reel that rests on a listed blank to its target, then lets the evaluation proceed.
 */
#include "machines/features/Nudge.h"

#include "engine/slotMachine.h"

#include <algorithm>

namespace quellory {
namespace {

constexpr Duration FIRST_SLIDE_AFTER = 80ms;
constexpr Duration SLIDE_TIME = 400ms;
constexpr Duration SHORTEST_WAIT = 100ms;
constexpr Duration WAIT_PER_SLIDE = 500ms;

} // namespace

void Nudge::beforeEvaluation(const Action& proceed) {
    int slides = 0;
    for (Reel& reel : machine_.reels()) {
        const auto listed = std::ranges::find(nudgeStops_, reel.stop().stopIndex(), &NudgeStop::blank);
        if (listed != nudgeStops_.end()) {
            reel.slideTo(Stop::at(listed->target), FIRST_SLIDE_AFTER + slides++ * SLIDE_TIME, SLIDE_TIME);
        }
    }
    // Outlasts the slides: with two, the last ends at 80 + 2 * 400 = 880 ms and the wait is 1100
    // ms. Without any it is 100 ms.
    machine_.after(SHORTEST_WAIT + slides * WAIT_PER_SLIDE, proceed);
}

} // namespace quellory
