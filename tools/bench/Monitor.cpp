/*
 * Runs a harnessed game frame by frame against the real renderer and mixer, and times it. Both
 * kinds of frame move the game on by FRAME_TIME and play the sounds it has logged; playFrame then
 * draws and shows the stage, while skipFrame goes straight to preparing ahead. The timing of the
 * drawing includes a pixel read back, so that work still queued in the renderer counts too.
 */
#include "bench/Monitor.h"

#include "bench/ReadBack.h"
#include "host/AssetFolder.h"
#include "host/sound/MixerSounds.h"

#include <SDL_image.h>

namespace quellory {

Milliseconds timeOfFrame(const Window& window, const std::function<void()>& drawing) {
    return timeOf([&] {
        SDL_PumpEvents();
        drawing();
        readBack(window.renderer());
        SDL_RenderPresent(&window.renderer());
    });
}

Monitor::Monitor(const Window& window, Harness& game)
    : window_(window), game_(game), canvas_(window.renderer(), game.artwork()),
      speakers_(MixerSounds::open(checkedAssetFolder())) {
    orThrow(speakers_.get(), "open the mixer");
}

Milliseconds Monitor::playFrame() {
    const Milliseconds shown = timeOfFrame(window_, [this] {
        step();
        canvas_.render(game_.stage(), window_.viewport());
    });
    // Preparing ahead comes after the frame is shown, but still counts towards its time.
    return shown + timeOf([this] { canvas_.prepareAhead(); });
}

void Monitor::skipFrame() {
    step();
    canvas_.prepareAhead();
}

void Monitor::step() {
    game_.wait(FRAME_TIME);
    for (const std::string& sound : game_.events("sound")) {
        speakers_->play(sound, Sounds::Mode::once);
    }
}

void Monitor::savePng(const std::filesystem::path& file) {
    canvas_.render(game_.stage(), window_.viewport());
    Pixels pixels(window_.renderer(), window_.viewport());
    // The surface borrows the pixels without copying them, so `pixels` must outlive it.
    const Surface surface(SDL_CreateRGBSurfaceWithFormatFrom(pixels.all.data(), pixels.width, pixels.height, 0,
                                                             pixels.pitch(), SDL_PIXELFORMAT_RGB888));
    if (IMG_SavePNG(surface.get(), file.c_str()) != 0) {
        throw std::runtime_error("cannot write " + file.string());
    }
}

} // namespace quellory
