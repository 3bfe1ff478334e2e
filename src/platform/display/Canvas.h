#pragma once

#include "platform/display/Artwork.h"

#include <functional>

namespace quellory {

/// What an object hands down to everything drawn inside it.
struct Paint {
    /// From the object's coordinates to the stage's.
    Matrix matrix;
    double alpha = 1;
    Tint tint;
    /// Adds its light to what lies below instead of covering it.
    bool additive = false;
};

/// What the display list is drawn on, back to front. A canvas skips whatever falls outside the
/// stage or the current clip.
class Canvas {
public:
    using Drawing = std::function<void()>;

    virtual ~Canvas() = default;

    /// Stretches the image over `box`. With a `border`, that many units at each edge keep their size.
    virtual void drawImage(const Image& image, const Rect& box, double border, const Paint& paint) = 0;
    /// Draws one line, centred on the height of `box` by its capitals and aligned as the style says.
    virtual void drawLine(std::string_view line, const TextStyle& style, const Rect& box, const Paint& paint) = 0;
    virtual void fill(const Rect& box, Colour colour, const Paint& paint) = 0;

    /// Shows only what `content` draws within `stageArea`. Clips nest.
    virtual void drawClipped(const Rect& stageArea, const Drawing& content) = 0;
    /// Shows `content` as strongly as `mask` is opaque. Nothing outside `stageArea` is needed.
    virtual void drawMasked(const Rect& stageArea, const Drawing& content, const Drawing& mask) = 0;
};

} // namespace quellory
