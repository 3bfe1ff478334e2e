#pragma once

#include "host/canvas/Coverage.h"
#include "platform/Colour.h"

#include <cmath>

namespace quellory {

/// A part of a texture, or a plain colour, laid on the target under any matrix. Everything on the
/// stage comes down to these.
struct Quad {
    /// Without one, the quad is filled with its colour.
    SDL_Texture* texture = nullptr;
    /// The texture's.
    const Coverage* coverage = nullptr;
    /// In the texture's pixels.
    Rect part;
    /// Takes `part` to the target's pixels.
    Matrix matrix;
    /// Multiplies the texture's colours.
    Colour colour;
    double alpha = 1;
    SDL_BlendMode blend = SDL_BLENDMODE_BLEND;
    /// Where the texture's pixel (0, 0) of `part` and `matrix` lies in the texture, which others may share.
    Point corner;
    /// Tells apart the pictures that have lain in one place of a texture. None for a plain colour.
    std::uint64_t picture = 0;

    /// The alpha as the renderer takes it, in steps of 1/255.
    Uint8 opacity() const { return static_cast<Uint8>(std::lround(alpha * SDL_ALPHA_OPAQUE)); }

    bool operator==(const Quad&) const = default;
};

/// Whether quads drawn so lay their colours over what is there, or copy them, and so cover it where
/// they are solid.
inline bool laysOver(SDL_BlendMode blend) {
    return blend == SDL_BLENDMODE_NONE || blend == SDL_BLENDMODE_BLEND;
}

/// A way to blend that adds the source and what is there, each multiplied by its factor: one pair for
/// the colours and one for the alpha.
inline SDL_BlendMode blending(SDL_BlendFactor colourSource, SDL_BlendFactor colourTarget, SDL_BlendFactor alphaSource,
                              SDL_BlendFactor alphaTarget) {
    return SDL_ComposeCustomBlendMode(colourSource, colourTarget, SDL_BLENDOPERATION_ADD, alphaSource, alphaTarget,
                                      SDL_BLENDOPERATION_ADD);
}

/// The same, with the alpha blended as the colours are.
inline SDL_BlendMode blending(SDL_BlendFactor source, SDL_BlendFactor target) {
    return blending(source, target, source, target);
}

/// A quad as a list draws it. Two frames whose strokes are the same draw the same.
struct Stroke {
    Quad quad;
    SDL_Rect clip{};
};
using Strokes = std::vector<Stroke>;

inline bool operator==(const Stroke& one, const Stroke& other) {
    return one.quad == other.quad && SDL_RectEquals(&one.clip, &other.clip) == SDL_TRUE;
}

} // namespace quellory
