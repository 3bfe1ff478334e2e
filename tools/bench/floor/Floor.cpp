/*
 * Loads one picture beside the program and draws it over the window's viewport.
 */
#include "bench/floor/Floor.h"

#include <SDL_image.h>

namespace quellory {

Floor::Floor(const Window& window) : window_(window) {
    const Owned<char, SDL_free> programFolder(orThrow(SDL_GetBasePath(), "find the program's folder"));
    const std::string file = std::string(programFolder.get()) + "assets/pictures/shell/splash.png";
    picture_.reset(orThrow(IMG_LoadTexture(&window.renderer(), file.c_str()), "read " + file));
    SDL_SetTextureScaleMode(picture_.get(), SDL_ScaleModeLinear);
    // The picture is opaque, so blending would only add work to the floor.
    SDL_SetTextureBlendMode(picture_.get(), SDL_BLENDMODE_NONE);
}

void Floor::draw() const {
    const SDL_Rect viewport = window_.viewport();
    // Clears the whole target, including what lies outside the viewport and is not covered by the
    // picture.
    SDL_RenderClear(&window_.renderer());
    SDL_RenderCopy(&window_.renderer(), picture_.get(), nullptr, &viewport);
}

} // namespace quellory
