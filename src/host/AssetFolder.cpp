/*
 * Finds the baked assets beside the program and checks them against their manifest, and lists the
 * files of one kind in a folder.
 */
#include "host/AssetFolder.h"

#include "host/Sdl.h"
#include "platform/AssetError.h"

#include <fstream>

namespace quellory {
namespace {

void require(const std::filesystem::path& file) {
    if (!std::filesystem::is_regular_file(file)) {
        throw AssetError("missing asset " + file.string());
    }
}

} // namespace

std::filesystem::path checkedAssetFolder() {
    const Owned<char, SDL_free> programFolder(orThrow(SDL_GetBasePath(), "find the program's folder"));
    std::filesystem::path folder = std::filesystem::path(programFolder.get()) / "assets";
    require(folder / "manifest.txt");
    std::ifstream manifest(folder / "manifest.txt");
    // Each line is a path relative to the folder. A blank line would name the folder itself, which
    // is no regular file, and so throw.
    for (std::string file; std::getline(manifest, file);) {
        require(folder / file);
    }
    return folder;
}

std::vector<std::string> namesIn(const std::filesystem::path& folder, const std::string& ending) {
    std::vector<std::string> names;
    std::error_code noSuchFolder;
    // With the error code, a folder that cannot be opened gives an empty range instead of
    // throwing. The order of the files is unspecified.
    for (const auto& file : std::filesystem::directory_iterator(folder, noSuchFolder)) {
        // The extension includes its dot, so `ending` must too: ".png" turns "a.b.png" into "a.b".
        if (file.path().extension() == ending) {
            names.push_back(file.path().stem().string());
        }
    }
    return names;
}

} // namespace quellory
