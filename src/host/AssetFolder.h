#pragma once

#include <filesystem>
#include <string>
#include <vector>

namespace quellory {

/// The folder of baked assets beside the running program. Throws AssetError if a file on its manifest
/// is missing, so that this cannot stop the game later, in the middle of play.
std::filesystem::path checkedAssetFolder();

/// The names, without `ending`, of the files in `folder` that end in it. None where there is no folder.
std::vector<std::string> namesIn(const std::filesystem::path& folder, const std::string& ending);

} // namespace quellory
