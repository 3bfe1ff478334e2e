#pragma once

#include <chrono>
#include <cstdint>

namespace quellory {

using namespace std::chrono_literals;

/// Game time, in ticks fine enough that both a millisecond and a frame are a whole number of them.
using Duration = std::chrono::duration<std::int64_t, std::ratio<1, 60'000>>;

/// The fixed step by which the game advances.
inline constexpr Duration FRAME_TIME = Duration(1s) / 60;

/// A moment on the wall clock.
using Date = std::chrono::sys_time<std::chrono::milliseconds>;

/// The device's calendar clock. The player can set it, so it may jump either way.
class WallClock {
public:
    virtual ~WallClock() = default;
    virtual Date now() const = 0;
};

} // namespace quellory
