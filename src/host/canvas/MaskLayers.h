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
    /// Thins out the content by the mask, in as much of the layers' top left corner as `area` is large.
    /// It changes the renderer's target.
    void applyMask(const SDL_Rect& area) const;
    /// Then lays that corner over `area` of the renderer's target.
    void layOver(const SDL_Rect& area) const;

private:
    void combineByHand(const SDL_Rect& area) const;

    SDL_Renderer* renderer_;
    int width_;
    int height_;
    Texture content_;
    Texture mask_;
    /// The software renderer cannot blend in the ways that a mask needs.
    bool blends_;
};

} // namespace quellory
