/*
 * Keeps a schedule of notifications by id and mirrors it as text under one key of the store. The
 * constructor reads that text back, and each change writes the whole schedule again. `poll`
 * compares due times with the clock it was given and raises at most one event per call, through
 * the handler set by `listen`.
 */
#include "host/online/HouseNotifications.h"

#include <algorithm>
#include <sstream>

namespace quellory {
namespace {

/// Holds a line for each notification: its id, when it is due, and its interval.
constexpr const char* SCHEDULE_KEY = "notifications";

} // namespace

HouseNotifications::HouseNotifications(Store& store, EventLog& events, std::function<Date()> now, bool supported)
    : stored_(store, SCHEDULE_KEY), events_(events), now_(std::move(now)), supported_(supported) {
    load();
}

void HouseNotifications::listen(std::function<void()> onNotification) {
    onNotification_ = std::move(onNotification);
}

void HouseNotifications::schedule(const Notification& notification) {
    events_.record("notification", "schedule " + std::to_string(notification.id));
    // A notification with an id already in the schedule replaces the earlier one.
    schedule_[notification.id] = {now_() + notification.firstDueIn, notification.repeatInterval};
    save();
}

void HouseNotifications::cancel(int id) {
    events_.record("notification", "cancel " + std::to_string(id));
    if (schedule_.erase(id) > 0) {
        save();
    }
}

void HouseNotifications::poll() {
    // Without a handler nothing is used up, so what is due waits until `listen` has been called.
    if (schedule_.empty() || !onNotification_) {
        return;
    }
    const Date now = now_();
    const auto due = std::ranges::find_if(schedule_, [now](const auto& each) { return each.second.due <= now; });
    if (due == schedule_.end()) {
        return;
    }
    events_.record("notification", "due " + std::to_string(due->first));
    Entry& entry = due->second;
    // The next time keeps the original rhythm and lies after now: due at 100 s with an interval of
    // 10 s and polled at 125 s, it becomes 125 + 10 - 5 = 130 s.
    if (entry.interval > 0s) {
        // However many were missed while the app was closed, they make one event.
        entry.due = now + entry.interval - (now - entry.due) % entry.interval;
    } else {
        schedule_.erase(due);
    }
    // The schedule is settled and saved before the handler runs, so the handler may itself
    // schedule or cancel.
    save();
    onNotification_();
}

void HouseNotifications::load() {
    std::istringstream lines(stored_.valueOr({}));
    int id = 0;
    std::int64_t due = 0;
    int interval = 0;
    // Reading stops at the first entry that does not parse; those before it are kept.
    while (lines >> id >> due >> interval) {
        schedule_[id] = {Date(Date::duration(std::max<std::int64_t>(due, 0))), std::chrono::seconds(interval)};
    }
}

void HouseNotifications::save() {
    std::ostringstream lines;
    for (const auto& [id, entry] : schedule_) {
        lines << id << ' ' << entry.due.time_since_epoch().count() << ' ' << entry.interval.count() << '\n';
    }
    stored_.save(lines.str());
}

} // namespace quellory
