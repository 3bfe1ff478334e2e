/*
 * Draws a frame in two steps: drawing calls first gather quads in a DrawList, and the finished
 * list is then put on the screen. The render method starts the gathering, and the stage calls back
 * into the draw methods, which skip what the clip hides and add the rest to the list in target_. A
 * mask gathers lists of its own, so target_ is swapped and put back around each. It has a list
 * only while collect runs, so the draw methods work only from within render.
 */
#include "host/canvas/SdlCanvas.h"

#include <algorithm>
#include <utility>

namespace quellory {
namespace {

/// The part of each frame that may go into pictures which are not yet on show.
constexpr auto PREPARING_TIME = 4ms;

/// The scale at which to paint a text that is shown at `scale`. It goes in doublings, so that a text
/// that grows or pulses is not painted anew for every frame.
double letteringScale(double scale) {
    // A scale of 1.2 still gives 1, as log2(1.2 / 1.2) is 0, while 1.3 rounds up to 2. A scale of
    // 5 would give 8 and is held at 4. A scale of 0 becomes minus infinity, then 0, and ends at
    // 0.5.
    constexpr double toleratedEnlargement = 1.2;
    constexpr double smallest = 0.5;
    constexpr double largest = 4;
    return std::clamp(std::exp2(std::ceil(std::log2(scale / toleratedEnlargement))), smallest, largest);
}

double leftEdge(const Rect& box, double width, Align align) {
    // Negative when the line is wider than the box: a centred line then sticks out on both sides,
    // and a right-aligned one on the left.
    const double slack = box.width - width;
    return box.x + (align == Align::left ? 0 : align == Align::right ? slack : slack / 2);
}

bool keepsAlpha(SDL_Renderer& renderer) {
    constexpr int enough = 8;
    int bits = 0;
    return !isSoftware(renderer) && SDL_GL_GetCurrentContext() != nullptr &&
           SDL_GL_GetAttribute(SDL_GL_ALPHA_SIZE, &bits) == 0 && bits >= enough;
}

} // namespace

SdlCanvas::SdlCanvas(SDL_Renderer& renderer, BakedArtwork& artwork)
    : renderer_(renderer), artwork_(artwork), blitter_(renderer), sprites_(renderer, artwork.fonts()),
      screenKeepsAlpha_(keepsAlpha(renderer)), screenFoldsVeils_(DrawList::foldsVeils(renderer)) {}

void SdlCanvas::render(Stage& stage, const SDL_Rect& viewport) {
    const Rect screen = toRect(viewport);
    sprites_.setDensity(std::max(screen.width / STAGE_AREA.width, screen.height / STAGE_AREA.height));
    sprites_.sweep();
    const Matrix fromStage =
        Matrix::placing({screen.x, screen.y}, screen.width / STAGE_AREA.width, screen.height / STAGE_AREA.height, 0);
    // Only this outermost list may lend its alpha; those collected for masks leave the flag false.
    DrawList list = collect(
        viewport, fromStage, [&] { stage.draw(*this); }, screenKeepsAlpha_);
    drawOn(nullptr, list);
    // Only now that the list is drawn may the layers be used again. Given back sooner, one could
    // be painted over while the list still needs it.
    spareLayers_.splice(spareLayers_.end(), takenLayers_);
}

void SdlCanvas::prepareAhead() {
    const auto deadline = std::chrono::steady_clock::now() + PREPARING_TIME;
    // The screen that went in this frame gives back its pictures before the next one takes more.
    sprites_.forgetUnheld();
    while (const auto bitmap = artwork_.takeNewcomer()) {
        sprites_.of(*bitmap);
        // The time is checked after each picture, so every call makes at least one if any is
        // waiting, however long it takes.
        if (std::chrono::steady_clock::now() >= deadline) {
            return;
        }
    }
}

void SdlCanvas::drawImage(const Image& image, const Rect& box, double border, const Paint& paint) {
    if (shows(box, paint)) {
        sprites_.of(dynamic_cast<const Bitmap&>(image)).draw(*target_.list, box, image.size(), border, inPixels(paint));
    }
}

void SdlCanvas::drawLine(std::string_view line, const TextStyle& style, const Rect& box, const Paint& paint) {
    if (!shows(box, paint)) {
        return;
    }
    // With fromStage.d at 2 and a paint that stretches by 1.5, the lettering scale is 2 and the
    // density 4. A sprite 400 pixels wide then measures 100 units, which the paint's matrix goes
    // on to stretch.
    const double density =
        target_.fromStage.d * letteringScale(std::max(paint.matrix.stretchX(), paint.matrix.stretchY()));
    Sprite& sprite = sprites_.of(line, style, density);
    const Size size{sprite.size().width / density, sprite.size().height / density};
    const Rect place{leftEdge(box, size.width, style.align), box.centre().y - size.height / 2, size.width, size.height};

    // Letters are sharpest on whole pixels.
    Paint sharp = inPixels(paint);
    // Only an upright text at its own size is moved. Rounding would make one that grows or turns
    // advance in jerks. A corner at 10.4 is shifted by -0.4, and the shift stands on the left
    // because it is in the target's pixels.
    if (paint.matrix.upright() && paint.matrix.d == 1) {
        const Point corner = sharp.matrix.map(Point{place.x, place.y});
        sharp.matrix =
            Matrix::shifting(std::round(corner.x) - corner.x, std::round(corner.y) - corner.y) * sharp.matrix;
    }
    sprite.draw(*target_.list, place, size, 0, sharp);
}

void SdlCanvas::fill(const Rect& box, Colour colour, const Paint& paint) {
    if (shows(box, paint)) {
        const SDL_BlendMode covering = paint.alpha >= 1 ? SDL_BLENDMODE_NONE : SDL_BLENDMODE_BLEND;
        // One flat colour can take its tint right here, so a single quad is enough, unlike for a
        // picture.
        target_.list->add({.part = box,
                           .matrix = inPixels(paint).matrix,
                           .colour = colour.towards(paint.tint.colour, paint.tint.amount),
                           .alpha = paint.alpha,
                           .blend = paint.additive ? SDL_BLENDMODE_ADD : covering});
    }
}

void SdlCanvas::drawClipped(const Rect& stageArea, const Drawing& content) {
    // The new clip is already cut to the one in force, so nested clips can only get narrower. If
    // nothing is left, the content is not run at all.
    if (const SDL_Rect clip = showing(stageArea); SDL_RectEmpty(&clip) == SDL_FALSE) {
        const SDL_Rect outer = std::exchange(target_.list->clip, clip);
        content();
        target_.list->clip = outer;
    }
}

void SdlCanvas::drawMasked(const Rect& stageArea, const Drawing& content, const Drawing& mask) {
    const SDL_Rect area = showing(stageArea);
    if (SDL_RectEmpty(&area) == SDL_TRUE) {
        return;
    }
    // If the lists turn out not to suit this way, they are dropped and both drawings run again for
    // the layers, so a drawing must give the same result when it is repeated.
    if (target_.lendsAlpha) {
        DrawList maskList = collect(area, target_.fromStage, mask);
        DrawList contentList = collect(area, target_.fromStage, content);
        if (maskList.masksByAlpha() && contentList.showsByAlpha()) {
            target_.list->addMaskedByAlpha(area, std::move(maskList), std::move(contentList));
            return;
        }
    }
    // Taken before the content is collected, so that a mask nested in it gets other layers. The
    // reference stays valid when that adds more, as list elements do not move.
    MaskLayers& layers = takeLayers(area);
    // The layer's pixel (0, 0) is the corner of the area: with the area at x = 300, the target's
    // pixel 300 becomes 0.
    const Matrix fromStage = Matrix::shifting(-area.x, -area.y) * target_.fromStage;
    const SDL_Rect layerArea{0, 0, area.w, area.h};
    target_.list->addMasked(layers, area, collect(layerArea, fromStage, mask), collect(layerArea, fromStage, content));
}

DrawList SdlCanvas::collect(const SDL_Rect& area, const Matrix& fromStage, const Drawing& drawing, bool lendsAlpha) {
    DrawList list(area);
    const Target outer = std::exchange(target_, {&list, fromStage, lendsAlpha});
    drawing();
    // Put back before the list leaves, so that target_ does not go on pointing to a local one.
    target_ = outer;
    return list;
}

void SdlCanvas::drawOn(SDL_Texture* texture, DrawList& list) {
    if (texture == nullptr && screenFoldsVeils_) {
        list.foldVeils();
    }
    list.prepare([this](SDL_Texture& layer, DrawList& layerList) { drawOn(&layer, layerList); });
    // Must follow the preparing, since each layer is drawn by this same method and leaves itself
    // as the render target.
    SDL_SetRenderTarget(&renderer_, texture);
    // A layer starts out transparent, so that what its list leaves unpainted stays empty.
    SDL_SetRenderDrawColor(&renderer_, 0, 0, 0, texture == nullptr ? SDL_ALPHA_OPAQUE : SDL_ALPHA_TRANSPARENT);
    SDL_RenderClear(&renderer_);
    list.draw(blitter_);
}

Paint SdlCanvas::inPixels(Paint paint) const {
    paint.matrix = target_.fromStage * paint.matrix;
    return paint;
}

SDL_Rect SdlCanvas::showing(const Rect& stageArea) const {
    // In the pixels of the current target, which within a mask's layers count from the layer's
    // corner.
    return snapped(target_.fromStage.map(stageArea).intersected(toRect(target_.list->clip)));
}

bool SdlCanvas::shows(const Rect& box, const Paint& paint) const {
    const SDL_Rect area = showing(paint.matrix.map(box));
    return SDL_RectEmpty(&area) == SDL_FALSE;
}

MaskLayers& SdlCanvas::takeLayers(const SDL_Rect& area) {
    const auto spare = std::ranges::find_if(spareLayers_, [&](const MaskLayers& layers) { return layers.holds(area); });
    if (spare == spareLayers_.end()) {
        // Sizes go in steps, so that an area that keeps growing does not leave layers behind on every frame.
        constexpr int step = 128;
        // A width of 300 gives 384, and so does 256, since a full step is added even to an exact
        // multiple.
        return takenLayers_.emplace_back(renderer_, (area.w / step + 1) * step, (area.h / step + 1) * step);
    }
    // Moves the element itself without a copy, so its textures stay as they are and it is now the
    // last one.
    takenLayers_.splice(takenLayers_.end(), spareLayers_, spare);
    return takenLayers_.back();
}

} // namespace quellory
