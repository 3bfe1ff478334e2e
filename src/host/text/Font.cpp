#include "host/text/Font.h"

#include "platform/AssetError.h"

#include <algorithm>
#include <bit>
#include <cmath>

namespace quellory {
namespace {

/// Large enough that whole pixels measure a letter well.
constexpr double RULER_SIZE = 1000;
/// Resizing the window asks for ever new sizes, and each keeps a file open.
constexpr std::size_t MOST_OPEN_SIZES = 24;

std::u32string codePoints(std::string_view utf8) {
    constexpr unsigned bitsOfFollower = 6;
    std::u32string points;
    for (const char each : utf8) {
        const auto byte = static_cast<unsigned char>(each);
        const int marks = std::countl_one(byte);
        const char32_t bits = byte & (0xFFU >> marks);
        if (marks == 1 && !points.empty()) {
            points.back() = points.back() << bitsOfFollower | bits;
        } else {
            points += bits;
        }
    }
    return points;
}

int heightOf(TTF_Font& face, char32_t letter) {
    int top = 0;
    TTF_GlyphMetrics32(&face, letter, nullptr, nullptr, nullptr, &top, nullptr);
    return top;
}

} // namespace

Font::Font(std::filesystem::path file) : file_(std::move(file)), ruler_(open(RULER_SIZE)) {}

double Font::width(std::string_view line) {
    double sum = 0;
    for (const char32_t letter : codePoints(line)) {
        const auto [entry, isNew] = advances_.try_emplace(letter);
        if (isNew) {
            int advance = 0;
            TTF_GlyphMetrics32(ruler_.get(), letter, nullptr, nullptr, nullptr, nullptr, &advance);
            entry->second = advance / RULER_SIZE;
        }
        sum += entry->second;
    }
    return sum;
}

Font::Letters Font::render(const std::string& line, double pixelSize) {
    constexpr SDL_Color white{Pixel::FULL, Pixel::FULL, Pixel::FULL, Pixel::FULL};
    TTF_Font& face = faceAt(pixelSize);
    // A letter that rises above the font's ascent pushes the whole line down.
    int baseline = TTF_FontAscent(&face);
    for (const char32_t letter : codePoints(line)) {
        baseline = std::max(baseline, heightOf(face, letter));
    }
    // A line without any width gives no surface.
    const Surface surface(TTF_RenderUTF8_Blended(&face, line.c_str(), white));
    return {surface ? Pixels(*surface) : Pixels(1, 1), baseline - heightOf(face, 'H'), baseline};
}

Font::Face Font::open(double pixelSize) const {
    // Sizes are whole points, so a low resolution is the way to fractions of a pixel.
    constexpr int pointsPerPixel = 4;
    constexpr unsigned dotsPerInch = 72 / pointsPerPixel;
    const int points = std::max(static_cast<int>(std::lround(pixelSize * pointsPerPixel)), pointsPerPixel);
    Face face(TTF_OpenFontDPI(file_.c_str(), points, dotsPerInch, dotsPerInch));
    if (!face) {
        throw AssetError("missing font " + file_.string());
    }
    TTF_SetFontHinting(face.get(), TTF_HINTING_LIGHT_SUBPIXEL);
    return face;
}

TTF_Font& Font::faceAt(double pixelSize) {
    if (!faces_.contains(pixelSize)) {
        if (faces_.size() == MOST_OPEN_SIZES) {
            faces_.clear();
        }
        faces_.emplace(pixelSize, open(pixelSize));
    }
    return *faces_.at(pixelSize);
}

} // namespace quellory
