#pragma once

#include <string>
#include <utility>
#include <vector>

namespace quellory {

/// What the game has asked of the platform, for the driver and the tests. In the game itself it is
/// switched off and keeps nothing.
class EventLog {
public:
    struct Event {
        /// "sound", "ad", "http", "notification", "url", "dialog" or "social".
        std::string kind;
        std::string name;

        bool operator==(const Event&) const = default;
    };

    explicit EventLog(bool recording) : recording_(recording) {}

    void record(std::string kind, std::string name) {
        if (recording_) {
            events_.push_back({std::move(kind), std::move(name)});
        }
    }

    /// The events since the last call.
    std::vector<Event> take() { return std::exchange(events_, {}); }

private:
    bool recording_;
    std::vector<Event> events_;
};

} // namespace quellory
