#pragma once

#include "host/canvas/Blitter.h"

#include <functional>

namespace quellory {

/// What is to be drawn on one target, back to front. Nothing is drawn until the list is whole, since
/// only then is it known what lies hidden behind something else and can be left out.
class DrawList {
public:
    explicit DrawList(const SDL_Rect& target) : clip(target), target_(target) {}

    void add(const Quad& quad) { entries_.push_back({.quad = quad, .clip = clip}); }
    /// For what is no quad: `drawing` is called in its turn, and hides nothing.
    void add(std::function<void()> drawing) { entries_.push_back({.drawing = std::move(drawing)}); }
    void draw(const Blitter& blitter);

    /// Quads that are added show only within this part of the target.
    SDL_Rect clip;

private:
    struct Entry {
        Quad quad;
        SDL_Rect clip{};
        std::vector<SDL_Rect> pieces;
        std::function<void()> drawing;
    };

    SDL_Rect target_;
    std::vector<Entry> entries_;
};

} // namespace quellory
