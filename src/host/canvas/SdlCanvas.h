#pragma once

#include "host/canvas/MaskLayers.h"
#include "host/canvas/SpriteCache.h"
#include "host/pictures/BakedArtwork.h"
#include "platform/display/Stage.h"

#include <list>

namespace quellory {

/// Draws the stage with an SDL renderer, be it the window's or one that paints into memory. It owns
/// all of that renderer's textures, so it must go before the renderer does.
class SdlCanvas final : public Canvas {
public:
    SdlCanvas(SDL_Renderer& renderer, BakedArtwork& artwork);

    /// Draws a frame, stretched over `viewport` and with black around it.
    void render(Stage& stage, const SDL_Rect& viewport);
    /// Spends a part of a frame on pictures that are held but have not shown yet, so that the frame in
    /// which they appear does not have to wait for them.
    void prepareAhead();

    void drawImage(const Image& image, const Rect& box, double border, const Paint& paint) override;
    void drawLine(std::string_view line, const TextStyle& style, const Rect& box, const Paint& paint) override;
    void fill(const Rect& box, Colour colour, const Paint& paint) override;
    void drawClipped(const Rect& stageArea, const Drawing& content) override;
    void drawMasked(const Rect& stageArea, const Drawing& content, const Drawing& mask) override;

private:
    /// What is being drawn on: the screen or a layer.
    struct Target {
        DrawList* list = nullptr;
        Matrix fromStage;
        /// Whether it is the screen, and so can lend its alpha to a soft mask.
        bool lendsAlpha = false;
    };

    /// What `drawing` would put on `area` of a target whose pixels lie so from the stage.
    DrawList collect(const SDL_Rect& area, const Matrix& fromStage, const Drawing& drawing, bool lendsAlpha = false);
    /// Clears `texture`, or the screen for none, and draws the list on it.
    void drawOn(SDL_Texture* texture, DrawList& list);
    Paint inPixels(Paint paint) const;
    /// The pixels of an area of the stage that lie within the clip.
    SDL_Rect showing(const Rect& stageArea) const;
    bool shows(const Rect& box, const Paint& paint) const;
    MaskLayers& takeLayers(const SDL_Rect& area);

    SDL_Renderer& renderer_;
    BakedArtwork& artwork_;
    Blitter blitter_;
    SpriteCache sprites_;
    std::list<MaskLayers> spareLayers_;
    /// Those that the frame under way has drawn on.
    std::list<MaskLayers> takenLayers_;
    Target target_;
    /// Whether the screen keeps an alpha of its own, and the renderer can blend in the ways that need.
    bool screenKeepsAlpha_;
    /// Whether a black veil on the screen can be folded into what lies beneath it.
    bool screenFoldsVeils_;
};

} // namespace quellory
