#pragma once

#include "platform/services/Store.h"

namespace quellory {

/// A store that lasts only for the run. It remembers what a store on a device would hold by now, so
/// that a test can tell a write from a flush.
class MemoryStore final : public Store {
public:
    const Values& values() const override { return values_; }
    void set(const std::string& key, Value value) override { values_[key] = std::move(value); }
    void flush() override { flushed_ = values_; }

    const Values& flushed() const { return flushed_; }

private:
    Values values_;
    Values flushed_;
};

} // namespace quellory
