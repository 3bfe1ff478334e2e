#pragma once

#include "host/pictures/Pixels.h"

#include <SDL_ttf.h>

#include <filesystem>
#include <string_view>
#include <unordered_map>
#include <vector>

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
    struct Face {
        int points;
        Owned<TTF_Font, TTF_CloseFont> font;
    };

    TTF_Font& faceAt(double pixelSize);
    /// Puts a face of that size first.
    bool openFace(int points);

    /// The file's bytes, which every face reads.
    std::vector<char> data_;
    /// The sizes last used, the latest first. A face keeps the letters it has drawn, which a change of
    /// its size would throw away, and a screen's lines come in a few sizes taken in turn.
    std::vector<Face> faces_;
    std::unordered_map<char32_t, double> advances_;
};

} // namespace quellory
