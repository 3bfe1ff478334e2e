#pragma once

#include "engine/parts/Cabinet.h"

namespace quellory {

/// Starts the lights that run for as long as the machine shows, and takes off those it does not have.
void startCabinetLights(const Cabinet& cabinet);

/// Sends a band across a light for ever. The two are siblings, and one becomes the other's mask.
void startSweep(DisplayObject& reelLight, DisplayObject& masker, const ReelLightSweep& sweep);

} // namespace quellory
