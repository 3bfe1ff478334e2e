#pragma once

#include "host/pictures/Pixels.h"

#include <SDL_ttf.h>

#include <filesystem>
#include <string_view>
#include <unordered_map>

namespace quellory {

/// One typeface at any size. It measures from a table of its letters' widths, which is fast enough to
/// fit a counting balance into its field on every frame.
class Font {
public:
    /// A line in white, and where its capitals stand.
    struct Letters {
        Pixels shape;
        int capsTop;
        int baseline;
    };

    /// Throws AssetError if the file is no font.
    explicit Font(const std::filesystem::path& file);

    /// As a multiple of the font size.
    double width(std::string_view line);
    Letters render(const std::string& line, double pixelSize);

private:
    TTF_Font& faceAt(double pixelSize);

    /// One face, resized as needed: a face for each size would hold the font's tables many times over.
    Owned<TTF_Font, TTF_CloseFont> face_;
    int points_ = 0;
    std::unordered_map<char32_t, double> advances_;
};

} // namespace quellory
