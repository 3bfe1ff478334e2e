#include "host/canvas/AlphaMask.h"

namespace quellory::AlphaMask {
namespace {

/// Each leaves the colours as they are, and sets the alpha: to the source's, to the union of what is
/// there and the source, or to their product.
const SDL_BlendMode SETTING_ALPHA =
    blending(SDL_BLENDFACTOR_ZERO, SDL_BLENDFACTOR_ONE, SDL_BLENDFACTOR_ONE, SDL_BLENDFACTOR_ZERO);
const SDL_BlendMode JOINING_ALPHA =
    blending(SDL_BLENDFACTOR_ZERO, SDL_BLENDFACTOR_ONE, SDL_BLENDFACTOR_ONE, SDL_BLENDFACTOR_ONE_MINUS_SRC_ALPHA);
const SDL_BlendMode MULTIPLYING_ALPHA =
    blending(SDL_BLENDFACTOR_ZERO, SDL_BLENDFACTOR_ONE, SDL_BLENDFACTOR_ZERO, SDL_BLENDFACTOR_SRC_ALPHA);
/// Lay the colours on as strongly as the alpha that is there, and keep it.
const SDL_BlendMode LAID_BY_ALPHA =
    blending(SDL_BLENDFACTOR_DST_ALPHA, SDL_BLENDFACTOR_ONE_MINUS_DST_ALPHA, SDL_BLENDFACTOR_ZERO, SDL_BLENDFACTOR_ONE);
const SDL_BlendMode ADDED_BY_ALPHA =
    blending(SDL_BLENDFACTOR_DST_ALPHA, SDL_BLENDFACTOR_ONE, SDL_BLENDFACTOR_ZERO, SDL_BLENDFACTOR_ONE);

void drawAll(Blitter& blitter, const Strokes& strokes, SDL_BlendMode (*blendOf)(const Quad&)) {
    for (const Stroke& stroke : strokes) {
        Quad quad = stroke.quad;
        quad.blend = blendOf(quad);
        blitter.draw(quad, stroke.clip, std::span(&stroke.clip, 1));
    }
}

void setAlpha(Blitter& blitter, const SDL_Rect& area, double alpha) {
    const Quad cover{.part = toRect(area), .alpha = alpha, .blend = SETTING_ALPHA};
    blitter.draw(cover, area, std::span(&area, 1));
}

} // namespace

bool masks(const Quad& quad) {
    return laysOver(quad.blend);
}

bool shows(const Quad& quad) {
    return laysOver(quad.blend) || quad.blend == SDL_BLENDMODE_ADD;
}

void draw(Blitter& blitter, const SDL_Rect& area, const Strokes& mask, const Strokes& content) {
    setAlpha(blitter, area, 0);
    drawAll(blitter, mask, [](const Quad&) { return JOINING_ALPHA; });
    drawAll(blitter, content, [](const Quad&) { return MULTIPLYING_ALPHA; });
    drawAll(blitter, content,
            [](const Quad& quad) { return quad.blend == SDL_BLENDMODE_ADD ? ADDED_BY_ALPHA : LAID_BY_ALPHA; });
    setAlpha(blitter, area, 1);
}

} // namespace quellory::AlphaMask
