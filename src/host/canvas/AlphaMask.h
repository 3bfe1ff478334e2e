#pragma once

#include "host/canvas/Blitter.h"

namespace quellory {

/// Puts content through a soft mask right on a target that keeps an alpha of its own, which spares
/// the layers and the wait for them to be drawn. The target's alpha is borrowed: the mask's goes
/// into it, the content's multiplies it, the content is laid on by it, and then it is made whole
/// again. That is exact where no quad of the content overlaps another.
namespace AlphaMask {

/// Whether a quad can be drawn so as a part of the mask, and as a part of the content.
bool masks(const Quad& quad);
bool shows(const Quad& quad);

/// Draws within `area`, which holds the clips of all the strokes.
void draw(Blitter& blitter, const SDL_Rect& area, const Strokes& mask, const Strokes& content);

} // namespace AlphaMask
} // namespace quellory
