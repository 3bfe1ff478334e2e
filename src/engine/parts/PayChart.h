#pragma once

#include "engine/parts/Cabinet.h"

namespace quellory {

/// Draws the cabinet's pay chart from the machine's pay table: first the plain lines, the best on
/// top, then the best of those that wilds and multipliers make. A long chart turns its pages.
void drawPayChart(const Cabinet& cabinet);

} // namespace quellory
