#pragma once

#include "platform/display/Clip.h"

namespace quellory {

/// Turns the elements of a symbol's layout into children of `clip`. `variables` count as the
/// attributes of this instance.
void buildSymbol(Clip& clip, const std::string& symbol, const Variables& variables);

} // namespace quellory
