#pragma once

#include "platform/display/DisplayObject.h"

namespace quellory {

/// What a view needs to know about the page in it.
struct PageExtent {
    double height = 0;
    /// Fills the view wherever the page paints nothing.
    Colour background;
};

/// Lays a page of HTML out for a view of the given size, a CSS pixel to a stage unit, and adds its
/// boxes and lines of text to `sheet` as children. Any bytes at all may be given as `html`.
PageExtent layOutPage(DisplayObject& sheet, std::string_view html, Size view);

} // namespace quellory
