#pragma once

#include "host/pictures/Pixels.h"

#include <SDL_ttf.h>

#include <filesystem>
#include <map>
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
    explicit Font(std::filesystem::path file);

    /// As a multiple of the font size.
    double width(std::string_view line);
    Letters render(const std::string& line, double pixelSize);

private:
    using Face = Owned<TTF_Font, TTF_CloseFont>;

    Face open(double pixelSize) const;
    TTF_Font& faceAt(double pixelSize);

    std::filesystem::path file_;
    Face ruler_;
    std::unordered_map<char32_t, double> advances_;
    std::map<double, Face> faces_;
};

} // namespace quellory
