#pragma once

#include <SDL.h>

namespace quellory {

/// Waits until all that was drawn is really done. One pixel is enough for that; copying them all would
/// add the same cost to game and floor, and so flatter their ratio.
inline void readBack(SDL_Renderer& renderer) {
    const SDL_Rect corner{0, 0, 1, 1};
    Uint32 pixel = 0;
    SDL_RenderReadPixels(&renderer, &corner, SDL_PIXELFORMAT_ARGB8888, &pixel, sizeof(pixel));
}

} // namespace quellory
