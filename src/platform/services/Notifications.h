#pragma once

#include <chrono>
#include <functional>
#include <map>
#include <string>

namespace quellory {

struct Notification {
    int id = 0;
    std::chrono::seconds firstDueIn{};
    std::chrono::seconds repeatInterval{};
    std::string title;
    std::string text;
    std::string actionLabel;
    std::map<std::string, int> payload;
};

/// Local notifications. What is scheduled outlasts the run.
class Notifications {
public:
    virtual ~Notifications() = default;

    /// Where this is false, nothing else may be called.
    virtual bool isSupported() const = 0;
    /// The handler runs between frames when a notification arrives or the app is resumed from one.
    virtual void listen(std::function<void()> onNotification) = 0;
    /// Replaces any notification with the same id.
    virtual void schedule(const Notification& notification) = 0;
    virtual void cancel(int id) = 0;
};

} // namespace quellory
