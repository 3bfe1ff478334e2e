/*
 * Puts content through a soft mask on two layers and lays the outcome over the target. `paint`
 * draws what has changed, then leaves the product on one layer and, where the renderer can blend
 * so, the unmixed mask or content on the other for the next frame. `holds_` records which is
 * where, and `layOver` picks the product by it, so `paint` has to come first. Without those blend
 * modes both layers stay unmixed and `combineByHand` works out each pixel.
 */
#include "host/canvas/MaskLayers.h"

#include "host/pictures/Pixels.h"

#include <algorithm>
#include <utility>

namespace quellory {
namespace {

Texture makeLayer(SDL_Renderer& renderer, int width, int height) {
    return Texture(
        orThrow(SDL_CreateTexture(&renderer, Pixels::FORMAT, SDL_TEXTUREACCESS_TARGET, width, height), "make a layer"));
}

/// Multiplies what is there by the alpha of the mask laid on it.
const SDL_BlendMode THINNING = blending(SDL_BLENDFACTOR_ZERO, SDL_BLENDFACTOR_SRC_ALPHA);
/// Puts content there, multiplied by the alpha of the mask that is there.
const SDL_BlendMode THROUGH = blending(SDL_BLENDFACTOR_DST_ALPHA, SDL_BLENDFACTOR_ZERO);
/// Lays colours that are multiplied by their alpha over what is there.
const SDL_BlendMode OVER = blending(SDL_BLENDFACTOR_ONE, SDL_BLENDFACTOR_ONE_MINUS_SRC_ALPHA);

// The content's colours are already multiplied by its alpha, so they are scaled by `strength`
// alone. Added light can leave a colour above its alpha, hence the cap: colour 200 with alpha 0 at
// full strength, over 100, sums to 300.
Pixel over(Pixel below, Pixel content, int strength) {
    const int rest = Pixel::FULL - content.alpha * strength / Pixel::FULL;
    const auto mix = [&](std::uint8_t Pixel::*channel) {
        return static_cast<std::uint8_t>(
            std::min((content.*channel * strength + below.*channel * rest) / Pixel::FULL, Pixel::FULL));
    };
    return {mix(&Pixel::blue), mix(&Pixel::green), mix(&Pixel::red), mix(&Pixel::alpha)};
}

} // namespace

// `blends_` is declared after `layers_`, so there is a texture to try the modes on. The mode this
// leaves behind does no harm, since each copy sets its own.
MaskLayers::MaskLayers(SDL_Renderer& renderer, int width, int height)
    : renderer_(&renderer), width_(width),
      height_(height), layers_{makeLayer(renderer, width, height), makeLayer(renderer, width, height)},
      blends_(std::ranges::all_of(std::array{THINNING, THROUGH, OVER}, [this](SDL_BlendMode mode) {
          return SDL_SetTextureBlendMode(layers_[0].get(), mode) == 0;
      })) {}

void MaskLayers::paint(const SDL_Rect& area, std::optional<Strokes> mask, const Painter& paintMask,
                       std::optional<Strokes> content, const Painter& paintContent) {
    // Gives 2, one past the last layer, when neither holds it.
    const auto layerHolding = [this](Holds what) {
        return static_cast<int>(std::ranges::find(holds_, what) - holds_.begin());
    };
    // These comparisons must come before the new strokes replace the old ones below.
    const bool maskMoved = mask != maskDrawn_;
    const bool sameMask = blends_ && mask && !maskMoved;
    const bool sameContent = blends_ && content && content == contentDrawn_;
    maskDrawn_ = std::move(mask);
    contentDrawn_ = std::move(content);
    const int both = layerHolding(Holds::both);
    if (sameMask && sameContent && both < 2) {
        return;
    }
    const int keptMask = layerHolding(Holds::mask);
    const int keptContent = layerHolding(Holds::content);
    // The kept layer is read but not drawn on, so it can serve again in the next frame.
    if (sameMask && keptMask < 2) {
        paintContent(*layers_[1 - keptMask]);
        thinOut(1 - keptMask, area);
    } else if (sameContent && keptContent < 2) {
        paintMask(*layers_[1 - keptContent]);
        bringThrough(1 - keptContent, area);
    } else if (maskMoved && blends_) {
        // The content is the likelier to stay as it is.
        paintContent(*layers_[0]);
        paintMask(*layers_[1]);
        holds_[0] = Holds::content;
        bringThrough(1, area);
    } else {
        // Reached when the mask stands still but is no longer on a layer of its own, so now it is
        // the one to keep. Without `blends_` every call ends here, and `combineByHand` relies on
        // this order: mask on layer 0, content on layer 1.
        paintMask(*layers_[0]);
        paintContent(*layers_[1]);
        holds_[0] = Holds::mask;
        thinOut(1, area);
    }
}

// Without `blends_` the layer is marked but keeps its bare content, which `combineByHand` reads.
void MaskLayers::thinOut(int onto, const SDL_Rect& area) {
    holds_[onto] = Holds::both;
    if (blends_) {
        const SDL_Rect used{0, 0, area.w, area.h};
        SDL_SetRenderTarget(renderer_, layers_[onto].get());
        SDL_SetTextureBlendMode(layers_[1 - onto].get(), THINNING);
        SDL_RenderCopy(renderer_, layers_[1 - onto].get(), &used, &used);
    }
}

// The mask's own colours are replaced and its alpha is used up, so `onto` cannot serve as a mask
// again. Callers make sure of `blends_`.
void MaskLayers::bringThrough(int onto, const SDL_Rect& area) {
    holds_[onto] = Holds::both;
    const SDL_Rect used{0, 0, area.w, area.h};
    SDL_SetRenderTarget(renderer_, layers_[onto].get());
    SDL_SetTextureBlendMode(layers_[1 - onto].get(), THROUGH);
    SDL_RenderCopy(renderer_, layers_[1 - onto].get(), &used, &used);
}

void MaskLayers::layOver(const SDL_Rect& area) const {
    if (blends_) {
        const SDL_Rect used{0, 0, area.w, area.h};
        SDL_Texture* const result = layers_[holds_[0] == Holds::both ? 0 : 1].get();
        SDL_SetTextureBlendMode(result, OVER);
        SDL_RenderCopy(renderer_, result, &used, &area);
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
    const Pixels mask = read(layers_[0].get(), used);
    const Pixels content = read(layers_[1].get(), used);
    // Read last, which also makes the target current again for the copy below.
    Pixels result = read(target, area);
    for (std::size_t i = 0; i < result.all.size(); ++i) {
        result.all[i] = over(result.all[i], content.all[i], mask.all[i].alpha);
    }
    const Texture combined = result.toTexture(*renderer_);
    // The result already includes what was on the target, so it replaces those pixels rather than
    // blending with them.
    SDL_SetTextureBlendMode(combined.get(), SDL_BLENDMODE_NONE);
    SDL_RenderCopy(renderer_, combined.get(), nullptr, &area);
}

} // namespace quellory
