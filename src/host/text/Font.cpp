#include "host/text/Font.h"

#include "platform/AssetError.h"

#include <algorithm>
#include <bit>
#include <cmath>
#include <utility>

namespace quellory {
namespace {

/// Large enough that whole pixels measure a letter well.
constexpr double RULER_SIZE = 1000;
/// Sizes are whole points, so a low resolution is the way to fractions of a pixel.
constexpr int POINTS_PER_PIXEL = 4;
constexpr unsigned DOTS_PER_INCH = 72 / POINTS_PER_PIXEL;
/// Each face holds some of the font's tables anew, a quarter of a megabyte for a large font.
constexpr std::size_t MOST_FACES = 8;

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

int pointsOf(double pixelSize) {
    return std::max(static_cast<int>(std::lround(pixelSize * POINTS_PER_PIXEL)), POINTS_PER_PIXEL);
}

int heightOf(TTF_Font& face, char32_t letter) {
    int top = 0;
    TTF_GlyphMetrics32(&face, letter, nullptr, nullptr, nullptr, &top, nullptr);
    return top;
}

} // namespace

Font::Font(const std::filesystem::path& file) {
    const Owned<SDL_RWops, SDL_RWclose> source(SDL_RWFromFile(file.c_str(), "rb"));
    const Sint64 size = source ? SDL_RWsize(source.get()) : -1;
    if (size > 0) {
        data_.resize(static_cast<std::size_t>(size));
        SDL_RWread(source.get(), data_.data(), 1, data_.size());
    }
    // The ruler's face, which also tells whether the file is a font.
    if (!openFace(pointsOf(RULER_SIZE))) {
        throw AssetError("missing font " + file.string());
    }
}

double Font::width(std::string_view line) {
    double sum = 0;
    for (const char32_t letter : codePoints(line)) {
        const auto [entry, isNew] = advances_.try_emplace(letter);
        if (isNew) {
            int advance = 0;
            TTF_GlyphMetrics32(&faceAt(RULER_SIZE), letter, nullptr, nullptr, nullptr, nullptr, &advance);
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

TTF_Font& Font::faceAt(double pixelSize) {
    const int points = pointsOf(pixelSize);
    const auto known = std::ranges::find(faces_, points, &Face::points);
    if (known != faces_.end()) {
        std::rotate(faces_.begin(), known, std::next(known));
        return *faces_.front().font;
    }
    if (!openFace(points)) {
        throw AssetError(std::string("cannot open a font again: ") + TTF_GetError());
    }
    return *faces_.front().font;
}

bool Font::openFace(int points) {
    Owned<TTF_Font, TTF_CloseFont> font(TTF_OpenFontDPIRW(
        SDL_RWFromConstMem(data_.data(), static_cast<int>(data_.size())), 1, points, DOTS_PER_INCH, DOTS_PER_INCH));
    if (!font) {
        return false;
    }
    TTF_SetFontHinting(font.get(), TTF_HINTING_LIGHT_SUBPIXEL);
    if (faces_.size() == MOST_FACES) {
        faces_.pop_back();
    }
    faces_.insert(faces_.begin(), {points, std::move(font)});
    return true;
}

} // namespace quellory
