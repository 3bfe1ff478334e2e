#pragma once

#include "platform/display/DisplayObject.h"

namespace quellory {

/// Shows an image over its `area`: at first the image's own size, centred on the origin.
class Picture : public DisplayObject {
public:
    /// A baked picture, by its path under the pictures folder.
    Picture(Stage& stage, const std::string& source);
    Picture(Stage& stage, std::shared_ptr<const Image> image);

    /// When the picture is stretched, this many units at each edge keep their size.
    double border = 0;

protected:
    void drawContent(Canvas& canvas, const Paint& paint) override;

private:
    std::shared_ptr<const Image> image_;
};

/// Fills its `area` with one colour: a dimming cover, a mask, a plain line.
class Box : public DisplayObject {
public:
    Box(Stage& stage, Colour colour) : DisplayObject(stage, {}), colour_(colour) {}

protected:
    void drawContent(Canvas& canvas, const Paint& paint) override;

private:
    Colour colour_;
};

} // namespace quellory
