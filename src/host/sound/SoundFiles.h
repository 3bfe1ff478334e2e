#pragma once

#include "platform/Time.h"

#include <filesystem>
#include <map>
#include <string>
#include <vector>

namespace quellory {

/// The baked sounds as files. It reads their lengths from their headers, so that the game's timing
/// is the same whether or not anything is played.
class SoundFiles {
public:
    explicit SoundFiles(const std::filesystem::path& assets) : folder_(assets / "sounds") {}

    std::filesystem::path path(const std::string& name) const { return folder_ / (name + ".wav"); }
    /// All there are.
    std::vector<std::string> names() const;
    /// Throws AssetError for a sound that is not there.
    Duration length(const std::string& name);

private:
    std::filesystem::path folder_;
    std::map<std::string, Duration> lengths_;
};

} // namespace quellory
