#pragma once

#include "common/Profile.h"

namespace quellory {

inline constexpr Credits HOURLY_BONUS = 500;

/// The one clock behind the lobby's hourly bonus and the refill of the machines and the table:
/// collecting either restarts the hour for both.
class HourlyClock {
public:
    explicit HourlyClock(Profile& profile) : profile_(profile) {}

    bool isDue(Date now) const { return profile_.lastPlayed.valueOr(now) <= now; }
    /// "07 : 05", and "00 : 00" once the bonus is due.
    std::string timeLeftText(Date now) const;
    /// The next bonus is due an hour from now, at the start of that minute.
    void restart(Date now);

private:
    Profile& profile_;
};

} // namespace quellory
