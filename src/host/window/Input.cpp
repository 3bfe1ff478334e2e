/*
 * Empties SDL's event queue into the app's stage, with window positions turned into stage
 * positions. Whether the app has ended is asked before each event is taken, so nothing is
 * delivered after that.
 */
#include "host/window/Input.h"

namespace quellory {
namespace {

constexpr double UNITS_PER_WHEEL_NOTCH = 48;

Key keyOf(SDL_Keycode code, const LifeCycle& lifeCycle) {
    // Escape stands in for the back key only where the life cycle is a device's; elsewhere it is a
    // key like the others.
    return code == SDLK_AC_BACK || (code == SDLK_ESCAPE && lifeCycle.isDevice()) ? Key::back : Key::other;
}

void deliverButton(const SDL_MouseButtonEvent& event, const Window& window, Stage& stage) {
    if (event.button != SDL_BUTTON_LEFT) {
        return;
    }
    const Point point = window.toStage(event.x, event.y);
    if (event.state == SDL_PRESSED) {
        stage.press(point);
    } else {
        stage.release(point);
    }
}

void deliverFocus(const SDL_WindowEvent& event, Stage& stage) {
    if (event.event == SDL_WINDOWEVENT_FOCUS_GAINED) {
        stage.send(AppEvent::activate);
    } else if (event.event == SDL_WINDOWEVENT_FOCUS_LOST) {
        stage.send(AppEvent::deactivate);
    }
}

void deliver(const SDL_Event& event, const Window& window, App& app) {
    Stage& stage = app.stage();
    switch (event.type) {
    case SDL_MOUSEBUTTONDOWN:
    case SDL_MOUSEBUTTONUP:
        deliverButton(event.button, window, stage);
        break;
    case SDL_MOUSEMOTION:
        // Sent whether or not a button is held, so the stage has to tell a drag from a mere move.
        stage.drag(window.toStage(event.motion.x, event.motion.y));
        break;
    case SDL_MOUSEWHEEL:
        // The precise amount keeps the fractions of smooth wheels and touchpads: half a notch
        // scrolls 24 units.
        stage.scroll(window.toStage(event.wheel.mouseX, event.wheel.mouseY),
                     event.wheel.preciseY * UNITS_PER_WHEEL_NOTCH);
        break;
    case SDL_KEYDOWN:
        // A key held down sends repeats, and only its first press counts.
        if (event.key.repeat == 0) {
            stage.pressKey(keyOf(event.key.keysym.sym, app.lifeCycle()));
        }
        break;
    case SDL_WINDOWEVENT:
        deliverFocus(event.window, stage);
        break;
    case SDL_QUIT:
    case SDL_APP_TERMINATING:
        app.quit();
        break;
    default:
        break;
    }
}

} // namespace

void deliverInput(const Window& window, App& app) {
    SDL_Event event{};
    while (!app.ended() && SDL_PollEvent(&event) != 0) {
        deliver(event, window, app);
    }
}

} // namespace quellory
