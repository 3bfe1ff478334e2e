/*
 * Packs small pictures onto shared textures and gives larger ones a texture of their own. `store`
 * asks each page in turn for an area and opens a new page when none has one; `place` then frames
 * the picture, uploads it and returns a Slot that remembers page and area. A Slot that goes, or is
 * assigned over, hands its area back through `release`, which drops a page once nothing is left on
 * it. Slots on a page hold bare pointers to the page and the store, so they must go before the
 * store does.
 */
#include "host/canvas/TextureStore.h"

#include <algorithm>
#include <optional>
#include <utility>

namespace quellory {
namespace {

constexpr int PAGE_SIDE = 1024;
/// Around each picture on a page lies a copy of its edge, so that filtering mixes in at the edge what
/// it would from a texture of the picture's own.
constexpr int GUTTER = 1;
/// Anything larger would leave pages half empty.
constexpr int WIDEST_SHARED = PAGE_SIDE / 2;
// Both limits are compared with the size including the gutter, so the largest picture to share a
// page is 510 by 254 pixels.
constexpr int HIGHEST_SHARED = PAGE_SIDE / 4;
/// Shelves go in steps of height, so that pictures of about one height share one.
constexpr int SHELF_STEP = 8;

// Clamping sends the frame's outer rows and columns to the nearest edge pixel: a picture 3 wide
// gives a frame 5 wide that reads columns 0, 0, 1, 2, 2. The picture must have at least one pixel
// each way, or the clamp's bounds would cross.
Pixels withGutter(const Pixels& pixels) {
    Pixels framed(pixels.width + 2 * GUTTER, pixels.height + 2 * GUTTER);
    for (int y = 0; y < framed.height; ++y) {
        for (int x = 0; x < framed.width; ++x) {
            framed.at(x, y) =
                pixels.at(std::clamp(x - GUTTER, 0, pixels.width - 1), std::clamp(y - GUTTER, 0, pixels.height - 1));
        }
    }
    return framed;
}

} // namespace

/// One shared texture, filled shelf by shelf from the top. What is given back can be taken again by a
/// picture of the same shelf height, and a shelf that empties at the bottom of the page is taken down.
class TextureStore::Page {
public:
    explicit Page(SDL_Renderer& renderer)
        : texture_(orThrow(SDL_CreateTexture(&renderer, Pixels::FORMAT, SDL_TEXTUREACCESS_STATIC, PAGE_SIDE, PAGE_SIDE),
                           "make a texture")) {
        SDL_SetTextureScaleMode(texture_.get(), SDL_ScaleModeLinear);
    }

    SDL_Texture& texture() const { return *texture_; }
    bool empty() const { return taken_ == 0; }

    std::optional<SDL_Rect> take(int width, int height) {
        // Rounds up to a whole step: 33 becomes 40, while 32 stays 32.
        const int shelfHeight = (height + SHELF_STEP - 1) / SHELF_STEP * SHELF_STEP;
        for (Shelf& shelf : shelves_) {
            if (shelf.height == shelfHeight) {
                if (const auto area = takeFrom(shelf, width, height)) {
                    return area;
                }
            }
        }
        if (top_ + shelfHeight > PAGE_SIDE) {
            return std::nullopt;
        }
        // A new shelf is one free run as wide as the page, so the `takeFrom` below finds room for
        // any width up to PAGE_SIDE.
        shelves_.push_back({top_, shelfHeight, {{0, PAGE_SIDE}}});
        top_ += shelfHeight;
        return takeFrom(shelves_.back(), width, height);
    }

    // Expects an area just as `take` returned it, since its y finds the shelf and its x and w
    // become the free run again. The run is joined with its right neighbour, then its left:
    // between free runs 0 to 100 and 150 to 1024, giving back 100 to 150 leaves one run of 1024.
    void give(const SDL_Rect& area) {
        --taken_;
        const auto shelf = std::ranges::find(shelves_, area.y, &Shelf::y);
        std::vector<Span>& free = shelf->free;
        auto next = std::ranges::upper_bound(free, area.x, {}, &Span::x);
        next = free.insert(next, {area.x, area.w});
        if (const auto after = std::next(next); after != free.end() && next->x + next->width == after->x) {
            next->width += after->width;
            free.erase(after);
        }
        if (next != free.begin()) {
            if (const auto before = std::prev(next); before->x + before->width == next->x) {
                before->width += next->width;
                free.erase(next);
            }
        }
        // Only the last shelf can come down, because `top_` marks a single free bottom. The loop
        // also takes shelves above it that had emptied earlier and were waiting for this one.
        while (!shelves_.empty() && shelves_.back().free.size() == 1 &&
               shelves_.back().free.front().width == PAGE_SIDE) {
            top_ = shelves_.back().y;
            shelves_.pop_back();
        }
    }

private:
    /// A free run of a shelf.
    struct Span {
        int x = 0;
        int width = 0;
    };
    struct Shelf {
        int y = 0;
        int height = 0;
        /// From left to right, none touching another.
        std::vector<Span> free;
    };

    std::optional<SDL_Rect> takeFrom(Shelf& shelf, int width, int height) {
        const auto span = std::ranges::find_if(shelf.free, [&](const Span& each) { return each.width >= width; });
        if (span == shelf.free.end()) {
            return std::nullopt;
        }
        const SDL_Rect area{span->x, shelf.y, width, height};
        // The area is cut from the left end of the run. A run that is used up is erased, so none
        // of width zero stays in the list.
        span->x += width;
        span->width -= width;
        if (span->width == 0) {
            shelf.free.erase(span);
        }
        ++taken_;
        return area;
    }

    Texture texture_;
    std::vector<Shelf> shelves_;
    /// The top of the page's free bottom.
    int top_ = 0;
    int taken_ = 0;
};

// Clearing the other slot's page keeps its destructor from giving the same area back a second
// time.
TextureStore::Slot::Slot(Slot&& other) noexcept
    : own_(std::move(other.own_)), store_(std::exchange(other.store_, nullptr)),
      page_(std::exchange(other.page_, nullptr)), area_(other.area_), picture_(other.picture_) {}

TextureStore::Slot& TextureStore::Slot::operator=(Slot&& other) noexcept {
    if (this != &other) {
        // The old area must go back first, since the lines below overwrite the only record of it.
        giveBack();
        own_ = std::move(other.own_);
        store_ = std::exchange(other.store_, nullptr);
        page_ = std::exchange(other.page_, nullptr);
        area_ = other.area_;
        picture_ = other.picture_;
    }
    return *this;
}

TextureStore::Slot::~Slot() {
    giveBack();
}

SDL_Texture& TextureStore::Slot::texture() const {
    return page_ != nullptr ? page_->texture() : *own_;
}

Point TextureStore::Slot::corner() const {
    if (page_ == nullptr) {
        return {};
    }
    return {static_cast<double>(area_.x + GUTTER), static_cast<double>(area_.y + GUTTER)};
}

void TextureStore::Slot::giveBack() {
    if (page_ != nullptr) {
        // `release` may destroy the page, so the slot forgets it before the call.
        store_->release(*std::exchange(page_, nullptr), area_);
    }
    own_.reset();
}

TextureStore::TextureStore(SDL_Renderer& renderer) : renderer_(renderer) {}

TextureStore::~TextureStore() = default;

TextureStore::Slot TextureStore::store(const Pixels& pixels) {
    const int width = pixels.width + 2 * GUTTER;
    const int height = pixels.height + 2 * GUTTER;
    if (width > WIDEST_SHARED || height > HIGHEST_SHARED) {
        Slot slot;
        slot.own_ = pixels.toTexture(renderer_);
        slot.picture_ = ++picturesStored_;
        return slot;
    }
    for (Page& page : pages_) {
        if (const auto area = page.take(width, height)) {
            return place(pixels, page, *area);
        }
    }
    // Pages live in a list, so adding one leaves the addresses held by other slots valid. On an
    // empty page the `take` below cannot fail, as the size is already within the shared limits.
    Page& page = pages_.emplace_back(renderer_);
    return place(pixels, page, page.take(width, height).value());
}

TextureStore::Slot TextureStore::place(const Pixels& pixels, Page& page, const SDL_Rect& area) {
    const Pixels framed = withGutter(pixels);
    SDL_UpdateTexture(&page.texture(), &area, framed.all.data(), framed.pitch());
    Slot slot;
    slot.store_ = this;
    slot.page_ = &page;
    slot.area_ = area;
    // Counting up before use leaves 0 to slots that hold no picture.
    slot.picture_ = ++picturesStored_;
    return slot;
}

void TextureStore::release(Page& page, const SDL_Rect& area) {
    page.give(area);
    if (page.empty()) {
        pages_.remove_if([&](const Page& each) { return &each == &page; });
    }
}

} // namespace quellory
