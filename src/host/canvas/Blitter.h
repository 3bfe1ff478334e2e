#pragma once

#include "host/canvas/Quad.h"

#include <span>
#include <vector>

namespace quellory {

/// The whole pixels nearest to a rectangle. Two that share an edge still do so afterwards.
SDL_Rect snapped(const Rect& rect);

/// Whether the renderer draws in memory, without a graphics card.
bool isSoftware(SDL_Renderer& renderer);

inline Rect toRect(const SDL_Rect& pixels) {
    const auto real = [](int whole) { return static_cast<double>(whole); };
    return {real(pixels.x), real(pixels.y), real(pixels.w), real(pixels.h)};
}

/// Puts quads on the renderer's target. A graphics card takes just the pieces that show, as triangles;
/// the software renderer filters only rectangles, so it gets the whole quad as one where it can.
class Blitter {
public:
    explicit Blitter(SDL_Renderer& renderer);

    /// Draws the quad in all of `pieces`, and nowhere outside `clip`.
    void draw(const Quad& quad, const SDL_Rect& clip, std::span<const SDL_Rect> pieces) const;

private:
    void drawTriangles(const Quad& quad, std::span<const SDL_Rect> pieces) const;
    void drawRectangle(const Quad& quad) const;

    SDL_Renderer& renderer_;
    bool software_;
    /// The corners of the quad under way, kept so that each quad does not take memory of its own.
    mutable std::vector<SDL_Vertex> corners_;
};

} // namespace quellory
