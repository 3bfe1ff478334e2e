#pragma once

#include <filesystem>

namespace quellory {

/// The folder of baked assets beside the running program. Throws AssetError if a file on its manifest
/// is missing, so that this cannot stop the game later, in the middle of play.
std::filesystem::path checkedAssetFolder();

} // namespace quellory
