#pragma once

#include "host/window/Window.h"

namespace quellory {

/// The least that any game in this window could do: one opaque picture over the whole stage. It is the
/// game's own splash, drawn with plain SDL calls.
class Floor {
public:
    explicit Floor(const Window& window);

    void draw() const;

private:
    const Window& window_;
    Texture picture_;
};

} // namespace quellory
