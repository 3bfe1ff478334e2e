#pragma once

#include "platform/display/Clip.h"

namespace quellory {

/// Puts a coin on top of `parent` and flies it into the credits display, where it vanishes.
/// Removing the coin on its way calls `onArrived` off.
Clip& flyCoin(DisplayObject& parent, Point from, const DisplayObject& totalCredits, Action onArrived);

} // namespace quellory
