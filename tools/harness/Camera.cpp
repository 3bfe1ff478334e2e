/*
 * Draws the stage into a surface in memory and reads the result back as a file, a single colour or
 * a block of pixels. Each public method exposes the stage anew, so it shows the present state.
 */
#include "harness/Camera.h"

#include <SDL_image.h>

namespace quellory {
namespace {

constexpr Matrix TO_PIXELS{.a = Bitmap::PIXELS_PER_UNIT, .d = Bitmap::PIXELS_PER_UNIT};

SDL_Surface* makeFilm() {
    const SDL_Rect size = snapped(TO_PIXELS.map(STAGE_AREA));
    return orThrow(SDL_CreateRGBSurfaceWithFormat(0, size.w, size.h, 0, SDL_PIXELFORMAT_RGB888), "make a picture");
}

} // namespace

// The renderer draws into the film and the canvas through the renderer, so the members have to be
// declared in this order.
Camera::Camera(BakedArtwork& artwork)
    : film_(makeFilm()), renderer_(orThrow(SDL_CreateSoftwareRenderer(film_.get()), "make a renderer")),
      canvas_(*renderer_, artwork) {}

void Camera::savePng(Stage& stage, const std::filesystem::path& file) {
    expose(stage);
    if (IMG_SavePNG(film_.get(), file.c_str()) != 0) {
        throw std::runtime_error("cannot write " + file.string());
    }
}

Colour Camera::colourAt(Stage& stage, Point point) {
    expose(stage);
    const Point place = TO_PIXELS.map(point);
    const Pixel pixel = Pixels(*renderer_, snapped({place.x, place.y, 1, 1})).at(0, 0);
    return {pixel.red, pixel.green, pixel.blue};
}

Pixels Camera::picture(Stage& stage) {
    expose(stage);
    return {*renderer_, {0, 0, film_->w, film_->h}};
}

void Camera::expose(Stage& stage) {
    canvas_.render(stage, {0, 0, film_->w, film_->h});
    // SDL may queue drawing commands; savePng reads the surface directly and would miss those
    // still waiting.
    SDL_RenderFlush(renderer_.get());
}

} // namespace quellory
