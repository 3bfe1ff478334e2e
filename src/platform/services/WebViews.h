#pragma once

#include "platform/Geometry.h"

#include <string>

namespace quellory {

class DisplayObject;

/// Shows web pages inside the game.
class WebViews {
public:
    virtual ~WebViews() = default;

    /// Puts a view named `webView` on top of `parent` and loads the page into it. Removing the view closes it.
    virtual DisplayObject& open(DisplayObject& parent, const Rect& viewport, const std::string& url) = 0;
};

} // namespace quellory
