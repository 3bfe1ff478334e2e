/*
 * Schedules the two bonus reminders through one shared routine, which adds what they have in
 * common and drops them if the platform has no notifications or the player has switched them off.
 */
#include "shell/bonuses/Reminders.h"

namespace quellory {

Reminders::Reminders(Notifications& notifications, const Profile& profile)
    : notifications_(notifications), profile_(profile) {
    if (notifications.isSupported()) {
        // Captures the service and not this object, so the listener does not depend on how long
        // Reminders lives.
        notifications.listen([&notifications] {
            notifications.cancel(DAILY_NOTIFICATION_ID);
            notifications.cancel(HOURLY_NOTIFICATION_ID);
        });
    }
}

void Reminders::scheduleDailyNotification() {
    schedule({.id = DAILY_NOTIFICATION_ID,
              .firstDueIn = 24h,
              .text = "Daily Bonus Ready! Collect Now",
              .payload = {{"coins", 1}}});
}

void Reminders::scheduleHoulyNotification() {
    schedule({.id = HOURLY_NOTIFICATION_ID,
              .firstDueIn = 1h,
              .text = "Hourly Bonus ready! Collect Now",
              .payload = {{"coins", 2}}});
}

void Reminders::schedule(Notification reminder) {
    // A profile without a saved status counts as switched on.
    if (!notifications_.isSupported() || profile_.notificationStatus.valueOr("on") != "on") {
        return;
    }
    // The hourly reminder therefore comes after 1 hour, then after 25.
    reminder.repeatInterval = 24h;
    reminder.title = "Quellory";
    reminder.actionLabel = "Play Now";
    notifications_.schedule(reminder);
}

} // namespace quellory
