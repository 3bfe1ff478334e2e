#pragma once

#include "platform/Time.h"

#include <algorithm>

namespace quellory {

/// Turns real time into the game's fixed steps. A slow frame is made up for with extra steps, but only
/// a few: after a long stall the game goes on from where it was instead of racing ahead.
class FramePacer {
public:
    using Clock = std::chrono::steady_clock;

    static constexpr int MOST_STEPS_AT_ONCE = 6;

    explicit FramePacer(Clock::time_point start) : nextStep_(start) {}

    Clock::time_point nextStep() const { return nextStep_; }

    /// How many steps have fallen due since the last call.
    int takeSteps(Clock::time_point now) {
        constexpr auto stepTime = std::chrono::round<Clock::duration>(FRAME_TIME);
        nextStep_ = std::max(nextStep_, now - (MOST_STEPS_AT_ONCE - 1) * stepTime);
        int steps = 0;
        for (; nextStep_ <= now; nextStep_ += stepTime) {
            ++steps;
        }
        return steps;
    }

private:
    Clock::time_point nextStep_;
};

} // namespace quellory
