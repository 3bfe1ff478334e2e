#pragma once

#include <string>

namespace quellory {

/// The app as the operating system sees it. Its events come through the stage, as AppEvent.
class LifeCycle {
public:
    virtual ~LifeCycle() = default;

    virtual std::string cpuArchitecture() const = 0;
    virtual void keepScreenAwake() = 0;
    /// Ends the app after the current frame; AppEvent::quit is sent first.
    virtual void quit() = 0;

    /// Phones have a Back key and a background to go to; desktops have neither.
    bool isDevice() const { return cpuArchitecture() == "ARM"; }
};

} // namespace quellory
