#pragma once

#include "host/canvas/Blitter.h"
#include "host/pictures/Pixels.h"
#include "platform/display/Canvas.h"

#include <functional>

namespace quellory {

/// A picture as textures, with halved copies for drawing it small and, from its first tint on, white
/// twins of them. The pixels themselves are not kept: it asks its source again if it needs them.
class Sprite {
public:
    /// Has `copies` textures, each half as wide as the one before.
    Sprite(const Blitter& blitter, std::function<Pixels()> source, int copies);

    /// In pixels.
    Size size() const { return copies_.front().size; }
    /// Stretches the picture over `box`, but for `border` units at each edge; at its own size it is
    /// `natural` units large. The paint's matrix leads to the target's pixels.
    void draw(const Rect& box, Size natural, double border, const Paint& paint);

private:
    struct Copy {
        Size size;
        SDL_Rect visibleArea;
        Texture picture;
        Texture silhouette;
    };

    Copy& copyFor(double widthInPixels, double heightInPixels);
    SDL_Texture& silhouetteOf(Copy& copy);
    void drawPart(Copy& copy, const SDL_Rect& part, const Rect& box, const Paint& paint);

    const Blitter& blitter_;
    std::function<Pixels()> source_;
    std::vector<Copy> copies_;
    bool opaque_ = false;
};

} // namespace quellory
