/*
 * Converts pictures between SDL surfaces, renderers and textures, and prepares them in main memory
 * in between. Everything works on one array of BGRA pixels, row by row, whose layout matches
 * FORMAT so that SDL can read and write it directly. Both ways of shrinking weight colours by
 * alpha, so transparent pixels don't darken the result. Colour bleeding and whitening change the
 * picture in place and leave its alpha alone.
 */
#include "host/pictures/Pixels.h"

#include <algorithm>
#include <cmath>
#include <span>

namespace quellory {
namespace {

bool shows(Pixel pixel) {
    return pixel.alpha != 0;
}

/// Each pixel counts as much as it shows.
Pixel average(std::initializer_list<Pixel> pixels) {
    unsigned blue = 0;
    unsigned green = 0;
    unsigned red = 0;
    unsigned alpha = 0;
    for (const Pixel pixel : pixels) {
        blue += pixel.blue * pixel.alpha;
        green += pixel.green * pixel.alpha;
        red += pixel.red * pixel.alpha;
        alpha += pixel.alpha;
    }
    // With nothing to show there is no colour to average, and the division below would be by zero.
    if (alpha == 0) {
        return {};
    }
    const auto share = [](unsigned sum, unsigned count) {
        // Adding half the divisor rounds to the nearest. One opaque pixel of red 200 among three
        // transparent ones gives red 200 and alpha (255 + 2) / 4 = 64.
        return static_cast<std::uint8_t>((sum + count / 2) / count);
    };
    return {share(blue, alpha), share(green, alpha), share(red, alpha), share(alpha, pixels.size())};
}

/// Along one axis of a shrinking: which pixels of the old picture one new pixel covers, and what share
/// of the new pixel each of them makes up.
struct Span {
    int first = 0;
    std::vector<float> shares;
};

std::vector<Span> spansOf(int oldCount, int newCount) {
    const double ratio = static_cast<double>(oldCount) / newCount;
    std::vector<Span> spans(newCount);
    for (int i = 0; i < newCount; ++i) {
        const double from = i * ratio;
        // The limit keeps a rounding error from adding a pixel past the end of the old row.
        const double to = std::min((i + 1) * ratio, static_cast<double>(oldCount));
        Span& span = spans[i];
        span.first = static_cast<int>(from);
        for (int pixel = span.first; pixel < to; ++pixel) {
            const double covered = std::min<double>(pixel + 1, to) - std::max<double>(pixel, from);
            span.shares.push_back(static_cast<float>(covered / (to - from)));
        }
    }
    return spans;
}

/// Pixels with their colours multiplied by their alpha, which is how colours mix when pixels are
/// averaged: each counts as much as it shows.
struct Premultiplied {
    std::vector<float> blue;
    std::vector<float> green;
    std::vector<float> red;
    std::vector<float> alpha;

    explicit Premultiplied(std::size_t count) : blue(count), green(count), red(count), alpha(count) {}

    void clear() {
        for (std::vector<float>* channel : {&blue, &green, &red, &alpha}) {
            std::ranges::fill(*channel, 0.0F);
        }
    }
};

/// One row of the old picture, shrunk to the new width.
void shrinkRow(const Pixel* row, const std::vector<Span>& columns, Premultiplied& shrunk) {
    for (std::size_t x = 0; x < columns.size(); ++x) {
        const Span& column = columns[x];
        float blue = 0;
        float green = 0;
        float red = 0;
        float alpha = 0;
        const Pixel* source = row + column.first;
        for (const float share : column.shares) {
            // Alpha is part of the weight, so the colour sums come out premultiplied. They are
            // divided by alpha again only at the end of shrunk().
            const float shown = share * static_cast<float>(source->alpha);
            blue += shown * static_cast<float>(source->blue);
            green += shown * static_cast<float>(source->green);
            red += shown * static_cast<float>(source->red);
            alpha += shown;
            ++source;
        }
        shrunk.blue[x] = blue;
        shrunk.green[x] = green;
        shrunk.red[x] = red;
        shrunk.alpha[x] = alpha;
    }
}

/// Adds `share` of each pixel of `from` to `to`.
void addShare(const Premultiplied& from, float share, Premultiplied& to) {
    for (std::size_t x = 0; x < to.alpha.size(); ++x) {
        to.blue[x] += share * from.blue[x];
        to.green[x] += share * from.green[x];
        to.red[x] += share * from.red[x];
        to.alpha[x] += share * from.alpha[x];
    }
}

void bleed(Pixel from, Pixel& to) {
    // The target keeps alpha 0, so it doesn't count as showing and passes no colour on. A black
    // source is skipped, so it can't wipe out a colour that another neighbour has given.
    if (!shows(to) && (from.blue | from.green | from.red) != 0) {
        to = {from.blue, from.green, from.red, 0};
    }
}

} // namespace

Pixels::Pixels(int width, int height) : width(width), height(height), all(static_cast<std::size_t>(width) * height) {}

Pixels::Pixels(SDL_Surface& surface) : Pixels(surface.w, surface.h) {
    // This surface borrows the memory of `all`, so the blit converts straight into it.
    const Surface own(orThrow(SDL_CreateRGBSurfaceWithFormatFrom(all.data(), width, height, 0, pitch(), FORMAT),
                              "convert a picture"));
    // With blending on, the blit would mix the source into the transparent target instead of
    // copying its colours and alpha as they are.
    SDL_SetSurfaceBlendMode(&surface, SDL_BLENDMODE_NONE);
    SDL_BlitSurface(&surface, nullptr, own.get(), nullptr);
}

Pixels::Pixels(SDL_Renderer& renderer, const SDL_Rect& area) : Pixels(area.w, area.h) {
    SDL_RenderReadPixels(&renderer, &area, FORMAT, all.data(), pitch());
}

bool Pixels::opaque() const {
    return std::ranges::all_of(all, [](Pixel pixel) { return pixel.alpha == Pixel::FULL; });
}

SDL_Rect Pixels::visibleArea() const {
    SDL_Rect area{};
    for (int y = 0; y < height; ++y) {
        const std::span row(&at(0, y), width);
        const auto left = static_cast<int>(std::ranges::find_if(row, shows) - row.begin());
        if (left < width) {
            // One past the last pixel that shows, because the distance is counted from the front
            // of the row.
            const auto right = static_cast<int>(row.rend() - std::find_if(row.rbegin(), row.rend(), shows));
            // The rim is added on all four sides: a lone pixel at 5, 7 gives the area 4, 6 of size
            // 3 by 3. At the border this reaches outside the picture, which the intersection below
            // cuts off. A picture with nothing to show ends with an empty area.
            const SDL_Rect withRim{left - 1, y - 1, right - left + 2, 3};
            SDL_UnionRect(&area, &withRim, &area);
        }
    }
    const SDL_Rect whole{0, 0, width, height};
    SDL_Rect visible{};
    SDL_IntersectRect(&area, &whole, &visible);
    return visible;
}

Pixels Pixels::halved() const {
    // Odd sides round up, so 5 becomes 3. The last column or row then has no partner and is
    // averaged with itself.
    Pixels half((width + 1) / 2, (height + 1) / 2);
    for (int y = 0; y < height; y += 2) {
        const int below = std::min(y + 1, height - 1);
        for (int x = 0; x < width; x += 2) {
            const int beside = std::min(x + 1, width - 1);
            half.at(x / 2, y / 2) = average({at(x, y), at(beside, y), at(x, below), at(beside, below)});
        }
    }
    return half;
}

// Works in two passes, first each old row across, then the shrunken rows down into `sums`. Both
// new sides must be at least 1.
Pixels Pixels::shrunk(int newWidth, int newHeight) const {
    Pixels result(newWidth, newHeight);
    const std::vector<Span> columns = spansOf(width, newWidth);
    const std::vector<Span> rows = spansOf(height, newHeight);
    // Old rows shrunk across, kept for the new rows that share them.
    const std::size_t kept =
        std::ranges::max(rows, {}, [](const Span& row) { return row.shares.size(); }).shares.size() + 1;
    // A ring of rows, with the slot being the old row modulo `kept`. One new row needs at most
    // `kept` - 1 consecutive old rows, so they never push each other out. Going from 5 rows to 2,
    // old row 2 is shrunk once and serves both new rows.
    std::vector<Premultiplied> across(kept, Premultiplied(newWidth));
    // Tells which old row a slot holds; -1 matches none, so a slot is filled before its first use.
    std::vector<int> oldRowOf(kept, -1);
    Premultiplied sums(newWidth);
    // Nothing here is negative, so adding a half rounds.
    const auto channel = [](float value) { return static_cast<std::uint8_t>(std::min(value + 0.5F, 255.0F)); };
    for (int y = 0; y < newHeight; ++y) {
        const Span& row = rows[y];
        sums.clear();
        for (std::size_t down = 0; down < row.shares.size(); ++down) {
            const int oldRow = row.first + static_cast<int>(down);
            const std::size_t slot = static_cast<std::size_t>(oldRow) % kept;
            if (oldRowOf[slot] != oldRow) {
                shrinkRow(&at(0, oldRow), columns, across[slot]);
                oldRowOf[slot] = oldRow;
            }
            addShare(across[slot], row.shares[down], sums);
        }
        for (int x = 0; x < newWidth; ++x) {
            const float alpha = sums.alpha[x];
            // Pixels with no alpha stay transparent black, as the constructor left them.
            if (alpha > 0) {
                // Undoes the premultiplying. If half the area is opaque with blue 200, the sums
                // are 25500 and 127.5, which gives blue 200 again and alpha 128.
                const float unshown = 1 / alpha;
                result.at(x, y) = {channel(sums.blue[x] * unshown), channel(sums.green[x] * unshown),
                                   channel(sums.red[x] * unshown), channel(alpha)};
            }
        }
    }
    return result;
}

// Safe to do in place, as a coloured pixel still has alpha 0 and the colour spreads by one pixel
// only. Where several neighbours show, the last one in reading order that isn't black wins.
void Pixels::bleedColours() {
    for (int y = 0; y < height; ++y) {
        for (int x = 0; x < width; ++x) {
            if (const Pixel pixel = at(x, y); shows(pixel)) {
                for (int nearY = std::max(y - 1, 0); nearY < std::min(y + 2, height); ++nearY) {
                    // At the border the clamped positions fall back on pixels already in the
                    // block, which at worst does the same work twice.
                    bleed(pixel, at(std::max(x - 1, 0), nearY));
                    bleed(pixel, at(x, nearY));
                    bleed(pixel, at(std::min(x + 1, width - 1), nearY));
                }
            }
        }
    }
}

void Pixels::whiten() {
    for (Pixel& pixel : all) {
        // Transparent pixels turn white as well, so filtering finds no other colour beyond the
        // edge of the shape.
        pixel = {Pixel::FULL, Pixel::FULL, Pixel::FULL, pixel.alpha};
    }
}

Texture Pixels::toTexture(SDL_Renderer& renderer) const {
    Texture texture(
        orThrow(SDL_CreateTexture(&renderer, FORMAT, SDL_TEXTUREACCESS_STATIC, width, height), "make a texture"));
    SDL_UpdateTexture(texture.get(), nullptr, all.data(), pitch());
    // Linear filtering mixes neighbouring pixels, including transparent ones, so bleedColours() or
    // whiten() must have run before this to have an effect on the texture.
    SDL_SetTextureScaleMode(texture.get(), SDL_ScaleModeLinear);
    return texture;
}

} // namespace quellory
