#pragma once

#include "platform/timeline/Task.h"

#include <cstddef>
#include <memory>
#include <vector>

namespace quellory {

class TweenTask;

/// The game's clock and everything that waits on it. Within a frame, tasks fire in order of their
/// due time, ties in order of starting, and the clock stands at each due time in turn: what a
/// completion starts begins exactly there, so chains do not drift.
class Timeline {
public:
    Duration now() const { return now_; }

    void add(std::shared_ptr<Task> task) { tasks_.push_back(std::move(task)); }
    std::vector<TweenTask*> tweensOf(const DisplayObject& target) const;
    std::size_t liveTasks() const;

    /// Advances by one frame.
    void step();

    /// Runs the tasks of `root` and its descendants alone, frame after frame while `busy` holds, and
    /// puts the clock back: for everything else no time has passed. Meant for a screen about to go.
    void runAlone(const DisplayObject& root, const std::function<bool()>& busy);

private:
    void advance(const DisplayObject* only);
    void dropFinished(std::size_t first);
    Task* nextDue(Duration until, const DisplayObject* only) const;

    std::vector<std::shared_ptr<Task>> tasks_;
    Duration now_{};
};

} // namespace quellory
