/*
 * Keeps a picture as a row of ever smaller textures and turns each request to draw it into quads.
 * The draw method picks a copy by the size on the target, cuts it into up to nine parts around the
 * borders, trims them to the copy's visible area, and hands each to drawPart, which adds one quad
 * or, for some tints, two. Halved copies of opaque pictures and all silhouettes are made only when
 * a drawing first needs them. Quads point to the coverage inside a copy, so the sprite must stay
 * alive until the list has been drawn.
 */
#include "host/canvas/Sprite.h"

#include <algorithm>
#include <array>
#include <cmath>
#include <iterator>

namespace quellory {
namespace {

constexpr Colour BLACK = Colour::hex(0x000000);
constexpr Colour WHITE = Colour::hex(0xFFFFFF);

/// Along one axis: a run of the texture's pixels and the stretch of the box that shows it.
struct Band {
    int first = 0;
    // One past the last pixel.
    int end = 0;
    double from = 0;
    double to = 0;

    bool empty() const { return end <= first || to <= from; }

    // Cuts the run to the visible pixels and moves the ends of the stretch in proportion. Pixels 0
    // to 10 over 0 to 100, with 5 visible from 2 on, become pixels 2 to 7 over 20 to 70. The early
    // return avoids dividing by an empty run, and a run with nothing visible comes out empty.
    Band within(int visibleFirst, int visibleCount) const {
        if (empty()) {
            return {};
        }
        const auto place = [this](int pixel) { return from + (to - from) * (pixel - first) / (end - first); };
        const int newFirst = std::max(first, visibleFirst);
        const int newEnd = std::min(end, visibleFirst + visibleCount);
        return {newFirst, newEnd, place(newFirst), place(newEnd)};
    }
};

/// The two borders and the middle. Borders that do not fit into the box are squeezed.
std::array<Band, 3> bandsOf(double pixels, double natural, double border, double from, double length) {
    const auto count = static_cast<int>(pixels);
    // For 200 pixels, a natural size of 100 and a border of 10, the edge is 20 pixels and 10
    // units, so over a length of 300 the middle's 160 pixels fill 280. The limit leaves the middle
    // at least one pixel. Without a border the outer bands are empty. The natural size is a
    // divisor even then and must not be zero.
    const int edgePixels = std::min(static_cast<int>(std::lround(border * pixels / natural)), (count - 1) / 2);
    const double edge = std::min(edgePixels * natural / pixels, length / 2);
    const double to = from + length;
    return {{{0, edgePixels, from, from + edge},
             {edgePixels, count - edgePixels, from + edge, to - edge},
             {count - edgePixels, count, to - edge, to}}};
}

/// The copy at `index`, each half the size of the one before.
Pixels halvedTo(Pixels pixels, std::size_t index) {
    for (; index > 0; --index) {
        pixels = pixels.halved();
    }
    return pixels;
}

} // namespace

Sprite::Sprite(TextureStore& textures, std::function<Pixels()> source, std::size_t copies, double scale)
    : textures_(textures), source_(std::move(source)), mostCopies_(copies), scale_(scale) {
    // Quads point into the copies, so a late one must not move the others.
    copies_.reserve(mostCopies_);
    Pixels pixels = largestPixels();
    opaque_ = pixels.opaque();
    if (!opaque_) {
        // Stays empty for an opaque picture, so silhouettePixels must look at opaque_ before it
        // reads from here.
        shape_.reserve(pixels.all.size());
        std::ranges::transform(pixels.all, std::back_inserter(shape_), &Pixel::alpha);
    }
    addCopy(pixels);
    // An opaque picture is a scene: large, and shrunk only in a small window. Its halves can wait for that.
    while (!opaque_ && copies_.size() < mostCopies_) {
        pixels = pixels.halved();
        addCopy(pixels);
    }
}

void Sprite::addCopy(Pixels& pixels) {
    if (!opaque_) {
        pixels.bleedColours();
    }
    const Size size{static_cast<double>(pixels.width), static_cast<double>(pixels.height)};
    // The silhouette is left empty until a tint asks for it.
    copies_.push_back({size, pixels.visibleArea(), Coverage(pixels), textures_.store(pixels)});
}

Pixels Sprite::largestPixels() const {
    Pixels pixels = source_();
    // Rounded up and at least 1, so that a thin picture does not vanish: 101 pixels at a quarter
    // become 26. A scale of 1 or more leaves the pixels as they are.
    const auto scaled = [this](int side) { return std::max(1, static_cast<int>(std::ceil(side * scale_))); };
    if (scaled(pixels.width) < pixels.width || scaled(pixels.height) < pixels.height) {
        return pixels.shrunk(scaled(pixels.width), scaled(pixels.height));
    }
    return pixels;
}

Pixels Sprite::pixelsOfCopy(std::size_t index) const {
    // Starts from the source again, as colours are not kept. Only opaque pictures come here, since
    // the others have all their copies from the start.
    return halvedTo(largestPixels(), index);
}

void Sprite::draw(DrawList& list, const Rect& box, Size natural, double border, const Paint& paint) {
    // Borders keep their natural size however far the box is stretched, so they decide how fine
    // the copy must be.
    const Size shown = border > 0 ? natural : Size{box.width, box.height};
    Copy& copy = copyFor(shown.width * paint.matrix.stretchX(), shown.height * paint.matrix.stretchY());
    const SDL_Rect& visible = copy.visibleArea;
    for (const Band& wholeRow : bandsOf(copy.size.height, natural.height, border, box.y, box.height)) {
        const Band row = wholeRow.within(visible.y, visible.h);
        for (const Band& wholeColumn : bandsOf(copy.size.width, natural.width, border, box.x, box.width)) {
            const Band column = wholeColumn.within(visible.x, visible.w);
            if (!row.empty() && !column.empty()) {
                drawPart(list, copy, {column.first, row.first, column.end - column.first, row.end - row.first},
                         {column.from, row.from, column.to - column.from, row.to - row.from}, paint);
            }
        }
    }
}

/// The smallest copy that need not be enlarged. Filtering shrinks well by up to a half.
Sprite::Copy& Sprite::copyFor(double widthInPixels, double heightInPixels) {
    // A copy of 1600 by 900 shown at 300 by 170 gets halves of 800 by 450 and 400 by 225, then
    // stops, as 400 is less than twice 300. The search below goes from the smallest up and takes
    // the last one made.
    while (copies_.size() < mostCopies_ && copies_.back().size.width >= 2 * widthInPixels &&
           copies_.back().size.height >= 2 * heightInPixels) {
        Pixels pixels = pixelsOfCopy(copies_.size());
        addCopy(pixels);
    }
    const auto found = std::find_if(copies_.rbegin(), copies_.rend(), [&](const Copy& copy) {
        return copy.size.width >= widthInPixels && copy.size.height >= heightInPixels;
    });
    // When even the largest is too small, it is enlarged.
    return found == copies_.rend() ? copies_.front() : *found;
}

Pixels Sprite::silhouettePixels(std::size_t index) const {
    const Size& largest = copies_.front().size;
    Pixels pixels(static_cast<int>(largest.width), static_cast<int>(largest.height));
    for (std::size_t i = 0; i < pixels.all.size(); ++i) {
        pixels.all[i].alpha = opaque_ ? Pixel::FULL : shape_[i];
    }
    // Halved as often as the copy itself, so that both have the same size and one part and matrix
    // fit either.
    Pixels silhouette = halvedTo(std::move(pixels), index);
    silhouette.whiten();
    return silhouette;
}

const TextureStore::Slot& Sprite::silhouetteOf(Copy& copy) {
    if (!copy.silhouette) {
        // The index comes from the address, so the copy must be an element of copies_.
        copy.silhouette = textures_.store(silhouettePixels(&copy - copies_.data()));
    }
    return copy.silhouette;
}

void Sprite::drawPart(DrawList& list, Copy& copy, const SDL_Rect& part, const Rect& box, const Paint& paint) {
    const bool covers = opaque_ && paint.alpha >= 1 && paint.matrix.upright();
    const SDL_BlendMode blend = paint.additive ? SDL_BLENDMODE_ADD : covers ? SDL_BLENDMODE_NONE : SDL_BLENDMODE_BLEND;
    // Read from the right: the part's corner goes to the origin, is scaled and placed on the box,
    // and then follows the paint. For a part 160 wide from pixel 20, on a box 280 wide from 10,
    // pixel 100 lands at 150. The part must not be empty, which draw has made sure of.
    const Matrix matrix = paint.matrix * Matrix::placing({box.x, box.y}, box.width / part.w, box.height / part.h, 0) *
                          Matrix::shifting(-part.x, -part.y);
    const auto put = [&](const TextureStore::Slot& slot, Colour colour, SDL_BlendMode mode) {
        list.add({&slot.texture(), &copy.coverage, toRect(part), matrix, colour, paint.alpha, mode, slot.corner(),
                  slot.picture()});
    };
    const double amount = std::clamp(paint.tint.amount, 0.0, 1.0);
    const Colour added = BLACK.towards(paint.tint.colour, amount);
    // At a full tint the picture would be dimmed to black and add nothing, so the silhouette alone
    // will do. A full black tint needs no silhouette, as the dimmed picture is already right.
    if (amount == 1 && added != BLACK) {
        put(silhouetteOf(copy), added, blend);
        return;
    }
    // A renderer can multiply colours but not mix them: dim the picture, then add the tint's share.
    put(copy.picture, WHITE.towards(BLACK, amount), blend);
    if (added != BLACK) {
        put(silhouetteOf(copy), added, SDL_BLENDMODE_ADD);
    }
}

} // namespace quellory
