#include "host/pictures/Pixels.h"

#include <algorithm>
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
    if (alpha == 0) {
        return {};
    }
    const auto share = [](unsigned sum, unsigned count) {
        return static_cast<std::uint8_t>((sum + count / 2) / count);
    };
    return {share(blue, alpha), share(green, alpha), share(red, alpha), share(alpha, pixels.size())};
}

void bleed(Pixel from, Pixel& to) {
    if (!shows(to) && (from.blue | from.green | from.red) != 0) {
        to = {from.blue, from.green, from.red, 0};
    }
}

} // namespace

Pixels::Pixels(int width, int height) : width(width), height(height), all(static_cast<std::size_t>(width) * height) {}

Pixels::Pixels(SDL_Surface& surface) : Pixels(surface.w, surface.h) {
    const Surface own(orThrow(SDL_CreateRGBSurfaceWithFormatFrom(all.data(), width, height, 0, pitch(), FORMAT),
                              "convert a picture"));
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
            const auto right = static_cast<int>(row.rend() - std::find_if(row.rbegin(), row.rend(), shows));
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

void Pixels::bleedColours() {
    for (int y = 0; y < height; ++y) {
        for (int x = 0; x < width; ++x) {
            if (const Pixel pixel = at(x, y); shows(pixel)) {
                for (int nearY = std::max(y - 1, 0); nearY < std::min(y + 2, height); ++nearY) {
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
        pixel = {Pixel::FULL, Pixel::FULL, Pixel::FULL, pixel.alpha};
    }
}

Texture Pixels::toTexture(SDL_Renderer& renderer) const {
    Texture texture(
        orThrow(SDL_CreateTexture(&renderer, FORMAT, SDL_TEXTUREACCESS_STATIC, width, height), "make a texture"));
    SDL_UpdateTexture(texture.get(), nullptr, all.data(), pitch());
    SDL_SetTextureScaleMode(texture.get(), SDL_ScaleModeLinear);
    return texture;
}

} // namespace quellory
