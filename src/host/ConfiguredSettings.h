#pragma once

#include "platform/services/BuildSettings.h"

namespace quellory {

/// The settings that this build was configured with; cmake/BuildSettings.cmake lists them.
BuildSettings configuredSettings();

} // namespace quellory
