#pragma once

#include "platform/Time.h"

#include <cstdint>
#include <map>
#include <string>
#include <variant>

namespace quellory {

/// A small key-value store on the device. Reads and writes are in memory; a flush makes all writes
/// so far last, together or not at all, and values come back with their type.
class Store {
public:
    using Value = std::variant<std::int64_t, double, std::string, Date>;
    using Values = std::map<std::string, Value, std::less<>>;

    virtual ~Store() = default;

    virtual const Values& values() const = 0;
    virtual void set(const std::string& key, Value value) = 0;
    /// A failure is not the caller's concern: the next flush that succeeds catches up.
    virtual void flush() = 0;
};

} // namespace quellory
