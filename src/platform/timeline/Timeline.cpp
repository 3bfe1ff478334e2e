#include "platform/timeline/Timeline.h"

#include "platform/display/DisplayObject.h"
#include "platform/timeline/Tween.h"

#include <algorithm>

namespace quellory {
namespace {

/// Nothing in the game stays busy for this long; the bound keeps a fault from hanging the app.
constexpr Duration LONGEST_RUN_ALONE = 1h;

bool runs(const Task& task, const DisplayObject* only) {
    return task.live() && (only == nullptr || task.owner()->isWithin(*only));
}

} // namespace

Task::Task(DisplayObject& owner) : owner_(owner) {}

std::vector<TweenTask*> Timeline::tweensOf(const DisplayObject& target) const {
    std::vector<TweenTask*> tweens;
    for (const auto& task : tasks_) {
        if (task->live() && task->owner() == &target) {
            if (auto* tween = dynamic_cast<TweenTask*>(task.get())) {
                tweens.push_back(tween);
            }
        }
    }
    return tweens;
}

std::size_t Timeline::liveTasks() const {
    return static_cast<std::size_t>(std::ranges::count_if(tasks_, [](const auto& task) { return task->live(); }));
}

void Timeline::step() {
    advance(nullptr);
    dropFinished(0);
}

void Timeline::runAlone(const DisplayObject& root, const std::function<bool()>& busy) {
    const Duration start = now_;
    // The caller may itself be one of the older tasks, so those keep their places.
    const std::size_t older = tasks_.size();
    while (busy() && now_ - start < LONGEST_RUN_ALONE) {
        advance(&root);
        dropFinished(older);
    }
    now_ = start;
}

void Timeline::advance(const DisplayObject* only) {
    const Duration frameEnd = now_ + FRAME_TIME;
    while (Task* task = nextDue(frameEnd, only)) {
        now_ = task->due();
        task->fire();
    }
    now_ = frameEnd;
    // By index, because a frame handler may add tasks; those wait for the next frame.
    const std::size_t count = tasks_.size();
    for (std::size_t i = 0; i < count; ++i) {
        if (runs(*tasks_[i], only)) {
            tasks_[i]->update(now_);
        }
    }
}

void Timeline::dropFinished(std::size_t first) {
    const auto from = tasks_.begin() + static_cast<std::ptrdiff_t>(first);
    tasks_.erase(std::remove_if(from, tasks_.end(), [](const auto& task) { return !task->live(); }), tasks_.end());
}

Task* Timeline::nextDue(Duration until, const DisplayObject* only) const {
    Task* next = nullptr;
    for (const auto& task : tasks_) {
        if (task->due() <= until && (next == nullptr || task->due() < next->due()) && runs(*task, only)) {
            next = task.get();
        }
    }
    return next;
}

} // namespace quellory
