#pragma once

#include "host/canvas/Quad.h"

namespace quellory {

/// Finds out which parts of a frame's quads can be seen. It divides the target into small cells and is
/// shown the quads from front to back: a quad is needed in a cell unless it is clear there, or one in
/// front of it was solid there.
class Occlusion {
public:
    /// `target` has its corner at the origin or beyond.
    explicit Occlusion(const SDL_Rect& target);

    /// The rectangles within `clip`, none overlapping, in which the quad must be drawn.
    std::vector<SDL_Rect> piecesOf(const Quad& quad, const SDL_Rect& clip);
    /// Whether any of `area` is not yet hidden. It hides nothing itself.
    bool shows(const SDL_Rect& area) const;

private:
    int columns_;
    std::vector<std::uint8_t> hidden_;
};

} // namespace quellory
