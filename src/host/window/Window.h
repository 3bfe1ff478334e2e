#pragma once

#include "host/Sdl.h"
#include "platform/Geometry.h"

namespace quellory {

/// Whether the program runs on a phone, whatever the game is told about it.
bool isPhone();

/// The game's window and its renderer. On a phone the stage is stretched over the whole screen; on a
/// desktop the window can be resized and the stage keeps its proportions inside it.
class Window {
public:
    /// Throws where there is no display.
    Window();

    SDL_Window& handle() const { return *window_; }
    SDL_Renderer& renderer() const { return *renderer_; }
    bool minimised() const;
    /// The pixels that show the stage.
    SDL_Rect viewport() const;
    /// The place on the stage under a position in the window.
    Point toStage(int x, int y) const;

private:
    struct Video {
        Video();
        ~Video() { SDL_QuitSubSystem(SDL_INIT_VIDEO); }
    };

    Video video_;
    Owned<SDL_Window, SDL_DestroyWindow> window_;
    Renderer renderer_;
};

} // namespace quellory
