#pragma once

#include "host/App.h"
#include "host/window/Window.h"

namespace quellory {

/// Hands the app all that has happened to its window since the last call: the mouse, which SDL also
/// moves for a finger, the keys, the focus, and the request to close.
void deliverInput(const Window& window, App& app);

} // namespace quellory
