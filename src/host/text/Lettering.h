#pragma once

#include "host/text/Fonts.h"
#include "platform/display/Artwork.h"

namespace quellory {

/// Paints a line in its style's colours and outline, at `density` pixels to the unit. The capitals
/// are centred on the picture's height.
Pixels paintLine(Fonts& fonts, const std::string& line, const TextStyle& style, double density);

} // namespace quellory
