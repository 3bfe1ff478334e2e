#pragma once

#include "host/Sdl.h"

#include <cstdint>
#include <vector>

namespace quellory {

struct Pixel {
    static constexpr int FULL = 255;

    std::uint8_t blue = 0;
    std::uint8_t green = 0;
    std::uint8_t red = 0;
    std::uint8_t alpha = 0;
};

/// A picture in main memory, row by row, on its way to a texture or back from one. Its colours are
/// not multiplied by their alpha.
struct Pixels {
    static constexpr SDL_PixelFormatEnum FORMAT = SDL_PIXELFORMAT_BGRA32;

    /// All transparent.
    Pixels(int width, int height);
    /// Leaves the surface set not to blend.
    explicit Pixels(SDL_Surface& surface);
    /// Reads back a part of what the renderer is drawing on.
    Pixels(SDL_Renderer& renderer, const SDL_Rect& area);

    Pixel& at(int x, int y) { return all[y * width + x]; }
    const Pixel& at(int x, int y) const { return all[y * width + x]; }
    int pitch() const { return width * static_cast<int>(sizeof(Pixel)); }

    bool opaque() const;
    /// What is left without the transparent margins, but for one pixel that lets the edge fade out.
    SDL_Rect visibleArea() const;
    Pixels halved() const;
    /// Shrinks the picture to `newWidth` by `newHeight`, each pixel the average of the area it covers.
    /// Neither side may be larger than before.
    Pixels shrunk(int newWidth, int newHeight) const;
    /// Gives transparent pixels the colour of a neighbour that shows. Filtering mixes them in, and
    /// would otherwise draw a dark fringe around every shape.
    void bleedColours();
    /// Leaves only the shape, in white.
    void whiten();
    Texture toTexture(SDL_Renderer& renderer) const;

    int width;
    int height;
    std::vector<Pixel> all;
};

} // namespace quellory
