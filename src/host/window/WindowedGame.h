#pragma once

#include "host/App.h"
#include "host/canvas/SdlCanvas.h"
#include "host/window/NativeDialogs.h"
#include "host/window/Window.h"

namespace quellory {

/// The game as a player runs it: the app with a window, speakers, the real clock and fresh chance.
class WindowedGame {
public:
    /// Without a data folder, the profile goes into the user's own.
    WindowedGame(const std::optional<std::filesystem::path>& dataFolder, bool device);

    /// Plays until the game quits or its window is closed.
    void run();

private:
    class SystemClock final : public WallClock {
    public:
        Date now() const override { return std::chrono::floor<Date::duration>(std::chrono::system_clock::now()); }
    };

    std::unique_ptr<Sounds> openSounds();
    void playFrames();
    void draw();

    std::filesystem::path assets_;
    EventLog log_{false};
    SystemClock clock_;
    Random random_;
    std::unique_ptr<Sounds> sounds_;
    NativeDialogs dialogs_;
    App app_;
    Window window_;
    SdlCanvas canvas_;
};

} // namespace quellory
