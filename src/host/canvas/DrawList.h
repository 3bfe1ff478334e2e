#pragma once

#include "host/canvas/Blitter.h"
#include "host/canvas/MaskLayers.h"

#include <functional>
#include <memory>

namespace quellory {

/// What is to be drawn on one target, back to front. Nothing is drawn until the list is whole, since
/// only then is it known what lies hidden behind something else and can be left out.
class DrawList {
public:
    explicit DrawList(const SDL_Rect& target) : clip(target), target_(target) {}

    /// Leaves out a quad that is blended too faintly to change a pixel.
    void add(const Quad& quad);
    /// Content to be put through a soft mask on `layers`, and then laid over `area` of the target. It
    /// hides nothing, and is left out where nothing of it would show.
    void addMasked(MaskLayers& layers, const SDL_Rect& area, DrawList mask, DrawList content);
    /// The same, drawn through the alpha of a target that keeps one, with lists drawn for that target.
    void addMaskedByAlpha(const SDL_Rect& area, DrawList mask, DrawList content);
    /// Whether the list can be such a mask, and such content.
    bool masksByAlpha() const;
    bool showsByAlpha() const;

    /// Stands in for each see-through black veil that lies over all that is drawn before it: it darkens
    /// those quads instead, which gives the same picture without blending the veil's many pixels. Only
    /// for a target that is opaque everywhere, since on a clear one the veil also lays black where
    /// nothing has been drawn, and for a renderer that `foldsVeils`.
    void foldVeils();
    /// Whether the renderer can bound added light as folding a veil needs.
    static bool foldsVeils(SDL_Renderer& renderer);

    /// Finds out what shows, and paints the layers of the masks that do. They are drawn on targets of
    /// their own, so this must come before the target of this list is chosen; `drawOn` draws a layer.
    void prepare(const std::function<void(SDL_Texture& layer, DrawList& list)>& drawOn);
    /// Puts on the target what shows of each entry, after `prepare`.
    void draw(Blitter& blitter) const;
    /// What it draws, unless it holds a soft mask of its own.
    std::optional<Strokes> strokes() const;

    /// Quads that are added show only within this part of the target.
    SDL_Rect clip;

private:
    struct Masked {
        /// None where the mask goes through the target's alpha.
        MaskLayers* layers = nullptr;
        SDL_Rect area{};
        std::unique_ptr<DrawList> mask;
        std::unique_ptr<DrawList> content;
        bool shows = false;
    };
    struct Entry {
        Quad quad;
        SDL_Rect clip{};
        std::vector<SDL_Rect> pieces;
        std::unique_ptr<Masked> masked;
        /// Around all that it may cover of the target.
        SDL_Rect bounds{};

        /// Around all of the target that it may touch, before what hides it is known.
        SDL_Rect touched() const;
    };

    /// Darkens the first `count` entries, and bounds the light that they add. Tells where the rest begin.
    std::size_t darkenFirst(std::size_t count, double dark);
    void gatherBatches();

    SDL_Rect target_;
    std::vector<Entry> entries_;
};

} // namespace quellory
