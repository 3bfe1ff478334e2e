#pragma once

#include "common/Profile.h"
#include "common/WinMusic.h"

namespace quellory {

/// The count-up of the lobby and of the blackjack table. It moves what is pending straight into the
/// balance, a step a frame and each step flushed, slowing down as it nears the end. It pays whole
/// steps, so the last one may round a payout up.
class PayoutCountUp {
public:
    /// No step is smaller than `smallestStep`. `onStep` is for showing the new balance.
    PayoutCountUp(DisplayObject& owner, Profile& profile, Credits smallestStep, Action onStep);

    /// Joins what is pending. Nothing moves until `start`.
    void add(Credits amount) { bonusAmountWon_ += amount; }
    /// Starts counting, and the win music unless it plays.
    void start();
    /// Pays at once, in silence, exactly what counting to the end would have paid.
    void finishNow();

    bool running() const { return frames_.running(); }
    WinMusic& music() { return music_; }

private:
    void onEnterFrame();
    Credits takeStep();

    DisplayObject& owner_;
    Profile& profile_;
    Credits smallestStep_;
    Action onStep_;
    WinMusic music_;
    Credits bonusAmountWon_;
    Timer frames_;
};

} // namespace quellory
