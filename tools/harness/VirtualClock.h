#pragma once

#include "platform/Time.h"

namespace quellory {

/// A wall clock that moves only when it is told to.
class VirtualClock final : public WallClock {
public:
    explicit VirtualClock(Date start) : start_(start) {}

    Date now() const override { return start_ + std::chrono::floor<Date::duration>(moved_); }
    void move(Duration distance) { moved_ += distance; }

private:
    Date start_;
    Duration moved_{};
};

} // namespace quellory
