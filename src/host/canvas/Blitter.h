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

/// Puts quads on the renderer's target. A graphics card takes just the pieces that show, as triangles,
/// and quads drawn alike in a row go to it in one call; the software renderer filters only rectangles,
/// so it gets the whole quad as one where it can.
class Blitter {
public:
    explicit Blitter(SDL_Renderer& renderer);

    /// Draws the quad in all of `pieces`, and nowhere outside `clip`: at once, or with the next quad
    /// that is drawn otherwise, or at `flush`.
    void draw(const Quad& quad, const SDL_Rect& clip, std::span<const SDL_Rect> pieces);
    /// Hands the renderer the quads that wait. Anything else that draws on the target must come after.
    void flush();

private:
    void addTriangles(const Quad& quad, std::span<const SDL_Rect> pieces);
    /// Sets the blending of the quads that go to the renderer now.
    void setBlend() const;
    void drawRectangle(const Quad& quad) const;

    SDL_Renderer& renderer_;
    bool software_;
    /// The corners of the quads that wait, all drawn from `texture_` by `blend_`. The buffer is kept from
    /// batch to batch, so that each does not take memory of its own.
    std::vector<SDL_Vertex> corners_;
    SDL_Texture* texture_ = nullptr;
    SDL_BlendMode blend_ = SDL_BLENDMODE_NONE;
};

} // namespace quellory
