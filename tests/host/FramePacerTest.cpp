/*
 * Feeds a FramePacer ten seconds of evenly spaced frames and checks the count of steps, then what
 * it does after a stall.
 */
#include "host/window/FramePacer.h"

#include <gtest/gtest.h>

namespace quellory {
namespace {

TEST(FramePacer, GivesSixtyStepsASecondOnAnyDisplayButDoesNotRaceAfterAStall) {
    for (const auto frame : {4ms, 20ms, 50ms}) {
        const FramePacer::Clock::time_point start{1h};
        FramePacer pacer(start);
        int steps = 0;
        for (auto now = start; now <= start + 10s; now += frame) {
            steps += pacer.takeSteps(now);
        }
        EXPECT_NEAR(steps, 600, 1);
        EXPECT_EQ(pacer.takeSteps(start + 1min), FramePacer::MOST_STEPS_AT_ONCE);
        // The rest of the stall is dropped, not owed to later frames.
        EXPECT_EQ(pacer.takeSteps(start + 1min + 1ms), 0);
    }
}

} // namespace

} // namespace quellory
