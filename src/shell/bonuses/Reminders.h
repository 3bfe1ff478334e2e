#pragma once

#include "common/Profile.h"
#include "platform/services/Notifications.h"

namespace quellory {

inline constexpr int DAILY_NOTIFICATION_ID = 1234;
inline constexpr int HOURLY_NOTIFICATION_ID = 4321;

/// The notifications that tell the player a bonus is ready again. They are scheduled only while the
/// switch is on, and the first to reach the app cancels both.
class Reminders {
public:
    Reminders(Notifications& notifications, const Profile& profile);

    void scheduleDailyNotification();
    void scheduleHoulyNotification();

private:
    void schedule(Notification reminder);

    Notifications& notifications_;
    const Profile& profile_;
};

} // namespace quellory
