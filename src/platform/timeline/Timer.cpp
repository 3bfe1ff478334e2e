/*
 * Runs the countdown of a timer, and lets weak handles query, stop or slow it without keeping it
 * alive.
 */
#include "platform/timeline/Timer.h"

namespace quellory {

TimerTask::TimerTask(DisplayObject& owner, Duration now, Duration delay, int ticks, Action onTick, Action onComplete)
    : Task(owner), delay_(delay), ticksLeft_(ticks), onTick_(std::move(onTick)), onComplete_(std::move(onComplete)) {
    setDue(now + delay);
}

void TimerTask::setDelay(Duration delay) {
    // Counts from the previous tick: due at 500 with delay 200, a new delay of 300 makes it 600.
    setDue(due() - delay_ + delay);
    delay_ = delay;
}

void TimerTask::fire() {
    // Moved on before `onTick_` runs, so a delay changed inside the handler already applies to the
    // coming tick.
    setDue(due() + delay_);
    const bool last = ticksLeft_ != ENDLESS && --ticksLeft_ == 0;
    if (last) {
        end();
    }
    onTick_();
    // The last tick may have removed the owner, and then the completion is dropped.
    if (last && onComplete_ && owner() != nullptr) {
        onComplete_();
    }
}

bool Timer::running() const {
    const auto task = task_.lock();
    return task && task->live();
}

void Timer::stop() const {
    if (const auto task = task_.lock()) {
        task->end();
    }
}

void Timer::lengthenDelay(Duration extra) const {
    if (const auto timer = std::dynamic_pointer_cast<TimerTask>(task_.lock())) {
        timer->setDelay(timer->delay() + extra);
    }
}

} // namespace quellory
