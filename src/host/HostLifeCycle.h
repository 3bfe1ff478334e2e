#pragma once

#include "platform/services/LifeCycle.h"

namespace quellory {

/// The game's wishes about its own life, noted for whoever runs its frames.
class HostLifeCycle final : public LifeCycle {
public:
    explicit HostLifeCycle(bool device) : device_(device) {}

    std::string cpuArchitecture() const override { return device_ ? "ARM" : "x86"; }
    void keepScreenAwake() override { screenKeptAwake_ = true; }
    void quit() override { quitRequested_ = true; }

    bool screenKeptAwake() const { return screenKeptAwake_; }
    bool quitRequested() const { return quitRequested_; }

private:
    bool device_;
    bool screenKeptAwake_ = false;
    bool quitRequested_ = false;
};

} // namespace quellory
