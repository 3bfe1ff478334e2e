#pragma once

#include "host/canvas/DrawList.h"
#include "host/canvas/TextureStore.h"
#include "host/pictures/Pixels.h"
#include "platform/display/Canvas.h"

#include <functional>

namespace quellory {

/// A picture as textures, with halved copies for drawing it small and, from its first tint on, white
/// twins of them. Of the pixels it keeps only the shape, which the twins are made from: asking the
/// source again would read a file in the middle of a frame.
class Sprite {
public:
    /// Has up to `copies` textures, each half as wide as the one before. The largest is `scale` times
    /// as wide as the source, which saves memory where the screen has fewer pixels than the picture.
    Sprite(TextureStore& textures, std::function<Pixels()> source, std::size_t copies, double scale = 1);

    /// In pixels.
    Size size() const { return copies_.front().size; }
    /// Stretches the picture over `box`, but for `border` units at each edge; at its own size it is
    /// `natural` units large. The paint's matrix leads to the target's pixels.
    void draw(DrawList& list, const Rect& box, Size natural, double border, const Paint& paint);

private:
    struct Copy {
        Size size;
        SDL_Rect visibleArea;
        Coverage coverage;
        TextureStore::Slot picture;
        TextureStore::Slot silhouette;
    };

    void addCopy(Pixels& pixels);
    Pixels largestPixels() const;
    Pixels pixelsOfCopy(std::size_t index) const;
    Pixels silhouettePixels(std::size_t index) const;
    Copy& copyFor(double widthInPixels, double heightInPixels);
    const TextureStore::Slot& silhouetteOf(Copy& copy);
    void drawPart(DrawList& list, Copy& copy, const SDL_Rect& part, const Rect& box, const Paint& paint);

    TextureStore& textures_;
    std::function<Pixels()> source_;
    std::size_t mostCopies_;
    double scale_;
    std::vector<Copy> copies_;
    bool opaque_ = false;
    /// The largest copy's alpha, row by row. An opaque picture's shape is its whole rectangle.
    std::vector<std::uint8_t> shape_;
};

} // namespace quellory
