#pragma once

#include "platform/Ref.h"
#include "platform/Time.h"

#include <functional>

namespace quellory {

class DisplayObject;

using Action = std::function<void()>;

/// Something on the timeline: a timer, a tween or a frame handler. It belongs to a display object
/// and ends with it.
class Task {
public:
    static constexpr Duration NEVER = Duration::max();

    explicit Task(DisplayObject& owner);
    virtual ~Task() = default;

    DisplayObject* owner() const { return owner_.get(); }
    bool live() const { return !ended_ && owner_; }
    void end() { ended_ = true; }
    Duration due() const { return due_; }

    /// Called when the clock stands at `due`.
    virtual void fire() {}
    /// Called once a frame, after everything that fell due in it.
    virtual void update(Duration /*now*/) {}

protected:
    void setDue(Duration due) { due_ = due; }

private:
    Ref<DisplayObject> owner_;
    Duration due_ = NEVER;
    bool ended_ = false;
};

} // namespace quellory
