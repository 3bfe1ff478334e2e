#pragma once

#include "platform/display/Clip.h"

namespace quellory {

/// Sets the lobby's decorations going. They loop until the lobby is removed.
void startLobbyLights(const Clip& lobbyPage);

/// A spark that runs up and down a tube.
class insideReelLight final : public Clip {
public:
    explicit insideReelLight(Stage& stage);
};

/// The logo, with a glow that breathes behind it and a shine that wanders over its letters.
class lightAnim final : public Clip {
public:
    explicit lightAnim(Stage& stage);
};

} // namespace quellory
