#pragma once

#include "host/Sdl.h"
#include "platform/Colour.h"
#include "platform/Geometry.h"

namespace quellory {

/// The whole pixels nearest to a rectangle. Two that share an edge still do so afterwards.
SDL_Rect snapped(const Rect& rect);
Rect toRect(const SDL_Rect& pixels);

/// Puts a part of a texture on the renderer's target under any matrix. A graphics card takes every
/// such quad as two triangles; the software renderer filters only rectangles, so it gets those where it can.
class Blitter {
public:
    struct Ink {
        /// Multiplies the texture's colours.
        Colour colour;
        double alpha;
        SDL_BlendMode blend;
    };

    explicit Blitter(SDL_Renderer& renderer);

    SDL_Renderer& renderer() const { return renderer_; }
    /// `matrix` takes `box` to the target's pixels.
    void copy(SDL_Texture& texture, const SDL_Rect& part, const Rect& box, const Matrix& matrix, const Ink& ink) const;
    void fill(const Rect& box, const Matrix& matrix, const Ink& ink) const;

private:
    void drawTriangles(SDL_Texture* texture, const Rect& part, const Rect& box, const Matrix& matrix,
                       const Ink& ink) const;
    void copyRectangle(SDL_Texture& texture, const SDL_Rect& part, const Rect& box, const Matrix& matrix) const;

    SDL_Renderer& renderer_;
    bool software_;
};

} // namespace quellory
