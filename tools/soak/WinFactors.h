#pragma once

#include "platform/display/Stage.h"

#include <utility>

namespace quellory {

/// What the player has been promised on top of the pay chart: the minute of doubled wins, timed on
/// a watch of the player's own, and the multiplier out of the last box.
class WinFactors {
public:
    /// A minute that starts again keeps the beat of its countdown, so its first second may be short.
    void startDoubledMinute(Duration now) {
        const Duration spentOfSecond = now < doubledUntil_ ? (now + 1min - doubledUntil_) % 1s : Duration::zero();
        doubledUntil_ = now + 1min - spentOfSecond;
    }

    /// The minute stands still while a screen is played out, so this is when that spin counts as paid.
    void playerActsAt(Duration now) { lastAction_ = now; }
    bool doubled(Stage& stage) const {
        return (stage.playingOut() ? lastAction_ : stage.timeline().now()) < doubledUntil_;
    }

    void setBoxMultiplier(std::int64_t multiplier) { boxMultiplier_ = multiplier; }
    std::int64_t takeBoxMultiplier() { return std::exchange(boxMultiplier_, 1); }

private:
    Duration doubledUntil_{};
    Duration lastAction_{};
    std::int64_t boxMultiplier_ = 1;
};

} // namespace quellory
