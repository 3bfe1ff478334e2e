#pragma once

#include "host/Sdl.h"
#include "host/canvas/Quad.h"

#include <array>
#include <functional>
#include <optional>

namespace quellory {

/// Two textures to draw on, for some content and its soft mask, and the ways to put the one through
/// the other. Drawing on a clear layer leaves colours multiplied by their alpha.
///
/// A layer that is drawn as it was in the last frame is kept: of a light that sweeps over letters,
/// only the light is drawn again, and of letters that slide under a still light, only the letters.
class MaskLayers {
public:
    /// Draws a list on a layer, which it makes the renderer's target and clears first.
    using Painter = std::function<void(SDL_Texture& layer)>;

    MaskLayers(SDL_Renderer& renderer, int width, int height);

    bool holds(const SDL_Rect& area) const { return area.w <= width_ && area.h <= height_; }
    /// Makes the content through its mask ready for `layOver`, in as much of the layers' top left
    /// corner as `area` is large. A side without strokes is taken to have changed. It changes the
    /// renderer's target.
    void paint(const SDL_Rect& area, std::optional<Strokes> mask, const Painter& paintMask,
               std::optional<Strokes> content, const Painter& paintContent);
    /// Then lays that corner over `area` of the renderer's target.
    void layOver(const SDL_Rect& area) const;

private:
    /// What a layer holds.
    enum class Holds { nothing, mask, content, both };

    /// Thins out the layer `onto` by the mask on the other one.
    void thinOut(int onto, const SDL_Rect& area);
    /// Brings the content on the other layer through the mask on `onto`.
    void bringThrough(int onto, const SDL_Rect& area);
    void combineByHand(const SDL_Rect& area) const;

    SDL_Renderer* renderer_;
    int width_;
    int height_;
    std::array<Texture, 2> layers_;
    std::array<Holds, 2> holds_{Holds::nothing, Holds::nothing};
    /// What was last drawn of each.
    std::optional<Strokes> maskDrawn_;
    std::optional<Strokes> contentDrawn_;
    /// The software renderer cannot blend in the ways that a mask needs, so there the two are
    /// drawn anew each frame and put together by hand.
    bool blends_;
};

} // namespace quellory
