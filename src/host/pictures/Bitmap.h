#pragma once

#include "host/pictures/Pixels.h"
#include "platform/display/Artwork.h"

namespace quellory {

/// The host's kind of image: one that can hand over its pixels. A canvas asks for them only when it
/// is going to draw the image, and keeps its textures for as long as the image is held.
class Bitmap : public Image, public std::enable_shared_from_this<Bitmap> {
public:
    static constexpr double PIXELS_PER_UNIT = 2;

    Bitmap(double pixelsWide, double pixelsHigh) : size_{pixelsWide / PIXELS_PER_UNIT, pixelsHigh / PIXELS_PER_UNIT} {}

    Size size() const final { return size_; }
    virtual Pixels pixels() const = 0;

private:
    Size size_;
};

} // namespace quellory
