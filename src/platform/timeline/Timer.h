#pragma once

#include "platform/timeline/Task.h"

#include <memory>

namespace quellory {

/// Ticks a number of times, or without end, a delay apart.
class TimerTask final : public Task {
public:
    static constexpr int ENDLESS = -1;

    TimerTask(DisplayObject& owner, Duration now, Duration delay, int ticks, Action onTick, Action onComplete);

    Duration delay() const { return delay_; }
    void setDelay(Duration delay);
    void fire() override;

private:
    Duration delay_;
    int ticksLeft_;
    Action onTick_;
    Action onComplete_;
};

/// Runs once in every frame.
class FrameTask final : public Task {
public:
    FrameTask(DisplayObject& owner, Action onFrame) : Task(owner), onFrame_(std::move(onFrame)) {}

    void update(Duration /*now*/) override { onFrame_(); }

private:
    Action onFrame_;
};

/// A handle on a timer or frame handler that a display object has started. Dropping the handle
/// leaves the timer running.
class Timer {
public:
    Timer() = default;
    explicit Timer(std::weak_ptr<Task> task) : task_(std::move(task)) {}

    /// False from the start of its last tick on.
    bool running() const;
    void stop() const;
    /// Adds to the wait for the coming tick and for all after it; the tick count goes on where it was.
    void lengthenDelay(Duration extra) const;

private:
    std::weak_ptr<Task> task_;
};

} // namespace quellory
