/*
 * Reads and restarts the hourly deadline kept in the profile.
 */
#include "common/HourlyClock.h"

#include "common/CreditsText.h"

namespace quellory {

std::string HourlyClock::timeLeftText(Date now) const {
    // An absent or past deadline becomes `now`, which leaves zero seconds.
    const Date targetDate = std::max(profile_.lastPlayed.valueOr(now), now);
    const std::int64_t seconds = std::chrono::floor<std::chrono::seconds>(targetDate - now).count();
    return doubleDigitFormat(seconds / 60) + " : " + doubleDigitFormat(seconds % 60);
}

void HourlyClock::restart(Date now) {
    // At 10:20:45 this stores 11:20:00, so the wait is 59:15.
    profile_.lastPlayed.save(std::chrono::floor<std::chrono::minutes>(now + 1h));
}

} // namespace quellory
