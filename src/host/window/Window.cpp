#include "host/window/Window.h"

#include "host/Heap.h"
#include "host/canvas/Blitter.h"
#include "host/pictures/Bitmap.h"

#include <algorithm>

namespace quellory {
namespace {

/// Leaves room for the title bar and the desktop's panels.
constexpr double SHARE_OF_DESKTOP = 0.9;
constexpr double SMALLEST_SCALE = 0.5;

SDL_Rect stageAt(double scale) {
    return snapped(Matrix{.a = scale, .d = scale}.map(STAGE_AREA));
}

SDL_Window* openWindow() {
    SDL_Rect desktop = stageAt(1);
    SDL_GetDisplayUsableBounds(0, &desktop);
    const SDL_Rect size =
        stageAt(std::clamp(desktop.h * SHARE_OF_DESKTOP / STAGE_AREA.height, SMALLEST_SCALE, Bitmap::PIXELS_PER_UNIT));
    const Uint32 kind = isPhone() ? SDL_WINDOW_FULLSCREEN_DESKTOP : SDL_WINDOW_RESIZABLE;
    // Hidden at first, because making the renderer may close and reopen it.
    return orThrow(SDL_CreateWindow("Quellory", SDL_WINDOWPOS_CENTERED, SDL_WINDOWPOS_CENTERED, size.w, size.h,
                                    kind | SDL_WINDOW_ALLOW_HIGHDPI | SDL_WINDOW_HIDDEN),
                   "open a window");
}

/// Where the stage lies on a screen of this size.
Rect stageOn(int width, int height) {
    const Rect screen = toRect({0, 0, width, height});
    if (isPhone()) {
        return screen;
    }
    const double scale = std::min(screen.width / STAGE_AREA.width, screen.height / STAGE_AREA.height);
    return Matrix::placing(screen.centre(), scale, scale, 0).map(Rect::centred({STAGE_AREA.width, STAGE_AREA.height}));
}

} // namespace

bool isPhone() {
    const std::string_view platform = SDL_GetPlatform();
    return platform == "Android" || platform == "iOS";
}

Window::Video::Video() {
    Heap::keepWhatFramesLetGo();
    SDL_SetHint(SDL_HINT_ORIENTATIONS, "Portrait");
    SDL_SetHint(SDL_HINT_ANDROID_TRAP_BACK_BUTTON, "1");
    SDL_SetHint(SDL_HINT_MOUSE_FOCUS_CLICKTHROUGH, "1");
    SDL_SetHint(SDL_HINT_VIDEO_ALLOW_SCREENSAVER, "1");
    SDL_SetHint(SDL_HINT_VIDEO_X11_NET_WM_BYPASS_COMPOSITOR, "0");
    if (SDL_InitSubSystem(SDL_INIT_VIDEO) != 0) {
        throw std::runtime_error(std::string("cannot open a window: ") + SDL_GetError());
    }
    // Soft masks borrow the screen's alpha, so it needs one.
    constexpr int alphaBits = 8;
    SDL_GL_SetAttribute(SDL_GL_ALPHA_SIZE, alphaBits);
    // Left to itself without a display, SDL would run the game where nobody can see it.
    const std::string_view driver = SDL_GetCurrentVideoDriver();
    if ((driver == "offscreen" || driver == "dummy") && SDL_GetHint(SDL_HINT_VIDEODRIVER) == nullptr) {
        throw std::runtime_error("cannot open a window: there is no display");
    }
}

Window::Window()
    : window_(openWindow()),
      renderer_(orThrow(SDL_CreateRenderer(window_.get(), -1, SDL_RENDERER_PRESENTVSYNC), "draw in the window")) {
    const SDL_Rect smallest = stageAt(SMALLEST_SCALE);
    SDL_SetWindowMinimumSize(window_.get(), smallest.w, smallest.h);
    SDL_ShowWindow(window_.get());
    // The game takes no typing; an input method would only swallow its keys.
    SDL_StopTextInput();
}

bool Window::minimised() const {
    return (SDL_GetWindowFlags(window_.get()) & (SDL_WINDOW_MINIMIZED | SDL_WINDOW_HIDDEN)) != 0;
}

SDL_Rect Window::viewport() const {
    int width = 0;
    int height = 0;
    SDL_GetRendererOutputSize(renderer_.get(), &width, &height);
    return snapped(stageOn(width, height));
}

Point Window::toStage(int x, int y) const {
    int width = 0;
    int height = 0;
    SDL_GetWindowSize(window_.get(), &width, &height);
    const Rect stage = stageOn(width, height);
    return {(x - stage.x) * STAGE_AREA.width / stage.width, (y - stage.y) * STAGE_AREA.height / stage.height};
}

} // namespace quellory
