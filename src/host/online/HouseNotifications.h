#pragma once

#include "common/Profile.h"
#include "host/EventLog.h"
#include "platform/services/Notifications.h"

namespace quellory {

/// Stands in for a phone's local notifications. It shows nothing, but keeps the schedule in the
/// device's store and raises the event when one is due, or at the next start if the app was closed then.
class HouseNotifications final : public Notifications {
public:
    HouseNotifications(Store& store, EventLog& events, std::function<Date()> now, bool supported);

    bool isSupported() const override { return supported_; }
    void listen(std::function<void()> onNotification) override;
    void schedule(const Notification& notification) override;
    void cancel(int id) override;

    /// Raises the event for a notification that has come due.
    void poll();

private:
    struct Entry {
        Date due;
        /// Zero for one that comes only once.
        std::chrono::seconds interval;
    };

    void load();
    void save();

    ProfileKey<std::string> stored_;
    EventLog& events_;
    std::function<Date()> now_;
    bool supported_;
    std::function<void()> onNotification_;
    std::map<int, Entry> schedule_;
};

} // namespace quellory
