#pragma once

#include "bench/Samples.h"
#include "harness/Harness.h"
#include "host/canvas/SdlCanvas.h"
#include "host/window/Window.h"

#include <functional>

namespace quellory {

/// The time from the start of `drawing` until it is done and shown.
Milliseconds timeOfFrame(const Window& window, const std::function<void()>& drawing);

/// Shows a harnessed game in the real window and sounds it through the real mixer. A frame costs what
/// it costs a player, but the game keeps to its virtual clock, so that every run plays alike.
class Monitor {
public:
    Monitor(const Window& window, Harness& game);

    /// Steps, sounds, draws and shows one frame, and gives the time that all of it took.
    Milliseconds playFrame();
    /// Does all of that but the drawing, for a frame that only has to pass.
    void skipFrame();
    /// Writes what the window's renderer makes of the stage.
    void savePng(const std::filesystem::path& file);

private:
    void step();

    const Window& window_;
    Harness& game_;
    SdlCanvas canvas_;
    std::unique_ptr<Sounds> speakers_;
};

} // namespace quellory
