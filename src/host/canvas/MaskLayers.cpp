#include "host/canvas/MaskLayers.h"

#include "host/pictures/Pixels.h"

#include <algorithm>

namespace quellory {
namespace {

Texture makeLayer(SDL_Renderer& renderer, int width, int height) {
    return Texture(
        orThrow(SDL_CreateTexture(&renderer, Pixels::FORMAT, SDL_TEXTUREACCESS_TARGET, width, height), "make a layer"));
}

/// Returns whether the renderer can blend in this way.
bool setBlending(SDL_Texture& texture, SDL_BlendFactor source, SDL_BlendFactor target) {
    const SDL_BlendMode mode =
        SDL_ComposeCustomBlendMode(source, target, SDL_BLENDOPERATION_ADD, source, target, SDL_BLENDOPERATION_ADD);
    return SDL_SetTextureBlendMode(&texture, mode) == 0;
}

Pixel over(Pixel below, Pixel content, int strength) {
    const int rest = Pixel::FULL - content.alpha * strength / Pixel::FULL;
    const auto mix = [&](std::uint8_t Pixel::*channel) {
        return static_cast<std::uint8_t>(
            std::min((content.*channel * strength + below.*channel * rest) / Pixel::FULL, Pixel::FULL));
    };
    return {mix(&Pixel::blue), mix(&Pixel::green), mix(&Pixel::red), mix(&Pixel::alpha)};
}

} // namespace

MaskLayers::MaskLayers(SDL_Renderer& renderer, int width, int height)
    : renderer_(&renderer), width_(width), height_(height), content_(makeLayer(renderer, width, height)),
      mask_(makeLayer(renderer, width, height)),
      blends_(setBlending(*mask_, SDL_BLENDFACTOR_ZERO, SDL_BLENDFACTOR_SRC_ALPHA) &&
              setBlending(*content_, SDL_BLENDFACTOR_ONE, SDL_BLENDFACTOR_ONE_MINUS_SRC_ALPHA)) {}

void MaskLayers::applyMask(const SDL_Rect& area) const {
    if (blends_) {
        const SDL_Rect used{0, 0, area.w, area.h};
        SDL_SetRenderTarget(renderer_, content_.get());
        SDL_RenderCopy(renderer_, mask_.get(), &used, &used);
    }
}

void MaskLayers::layOver(const SDL_Rect& area) const {
    if (blends_) {
        const SDL_Rect used{0, 0, area.w, area.h};
        SDL_RenderCopy(renderer_, content_.get(), &used, &area);
    } else {
        combineByHand(area);
    }
}

void MaskLayers::combineByHand(const SDL_Rect& area) const {
    SDL_Texture* const target = SDL_GetRenderTarget(renderer_);
    const auto read = [this](SDL_Texture* texture, const SDL_Rect& part) {
        SDL_SetRenderTarget(renderer_, texture);
        return Pixels(*renderer_, part);
    };
    const SDL_Rect used{0, 0, area.w, area.h};
    const Pixels content = read(content_.get(), used);
    const Pixels mask = read(mask_.get(), used);
    Pixels result = read(target, area);
    for (std::size_t i = 0; i < result.all.size(); ++i) {
        result.all[i] = over(result.all[i], content.all[i], mask.all[i].alpha);
    }
    const Texture combined = result.toTexture(*renderer_);
    SDL_SetTextureBlendMode(combined.get(), SDL_BLENDMODE_NONE);
    SDL_RenderCopy(renderer_, combined.get(), nullptr, &area);
}

} // namespace quellory
