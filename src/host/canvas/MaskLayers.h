#pragma once

#include "host/Sdl.h"

namespace quellory {

/// Two textures to draw on, one for some content and one for its soft mask, and the way to put the
/// one through the other. Drawing on a clear layer leaves colours multiplied by their alpha.
class MaskLayers {
public:
    MaskLayers(SDL_Renderer& renderer, int width, int height);

    bool holds(const SDL_Rect& area) const { return area.w <= width_ && area.h <= height_; }
    SDL_Texture& content() const { return *content_; }
    SDL_Texture& mask() const { return *mask_; }
    /// Lays the masked content, from the layers' top left corner, over `area` of `target`, which is
    /// the renderer's target afterwards.
    void combineOnto(SDL_Texture* target, const SDL_Rect& area) const;

private:
    void combineByHand(SDL_Texture* target, const SDL_Rect& area) const;

    SDL_Renderer* renderer_;
    int width_;
    int height_;
    Texture content_;
    Texture mask_;
};

} // namespace quellory
