#pragma once

#include "platform/display/Artwork.h"

struct SDL_Surface;

namespace quellory {

/// An image of something drawn at run time, at two pixels to the unit. The pixels are copied.
std::shared_ptr<const Image> imageFromSurface(SDL_Surface* surface);

} // namespace quellory
