#pragma once

#include "host/window/Window.h"

#include <filesystem>
#include <optional>

namespace quellory {

// Each of these prints its lines of the table. `folder` is for the profiles that it needs.

/// Gives the floor's peak memory, in megabytes.
double measureStart(const std::filesystem::path& folder);
/// Must be the first to use the window, since a peak of memory cannot be taken back.
void measureTours(const Window& window, const std::filesystem::path& folder, double floorMegabytes);
/// With `shots`, also saves a picture of each scene there.
void measureFrames(const Window& window, const std::filesystem::path& folder,
                   const std::optional<std::filesystem::path>& shots);
void measureFlushes(const std::filesystem::path& folder);
void measureHeadlessPlay(const std::filesystem::path& folder);

} // namespace quellory
