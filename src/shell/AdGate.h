#pragma once

#include "shell/ShellContext.h"

namespace quellory {

/// Asks the geolocation service where the device is and stores, for good, whether banners and
/// interstitials may show there. Any failure counts as a country in which they may.
void loadLocation(const ShellContext& context);

} // namespace quellory
