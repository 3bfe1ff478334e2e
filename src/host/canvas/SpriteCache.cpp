#include "host/canvas/SpriteCache.h"

#include "host/Heap.h"
#include "host/text/Lettering.h"

#include <cmath>

namespace quellory {
namespace {

/// Down to an eighth, which filters well to a sixteenth.
constexpr int COPIES_OF_A_PICTURE = 4;
/// Long enough for a blinking text, short enough that a count-up's amounts do not pile up.
constexpr int MOST_IDLE_FRAMES = 45;

/// A picture's share of its pixels goes up in these steps, so that a window which is being made
/// larger does not have its pictures made anew in every frame.
constexpr double SCALE_STEP = 1.0 / 8;

} // namespace

SpriteCache::SpriteCache(SDL_Renderer& renderer, Fonts& fonts) : fonts_(fonts), textures_(renderer) {
    // Until the first frame tells, the stage fills the renderer's height or width.
    int width = 0;
    int height = 0;
    if (SDL_GetRendererOutputSize(&renderer, &width, &height) == 0 && width > 0 && height > 0) {
        setDensity(std::min(width / STAGE_AREA.width, height / STAGE_AREA.height));
    }
}

Sprite& SpriteCache::of(const Bitmap& bitmap) {
    auto found = pictures_.find(&bitmap);
    if (found == pictures_.end() || found->second.bitmap.expired() || found->second.scale < pictureScale_) {
        pictures_.erase(&bitmap);
        Sprite sprite(
            textures_, [&bitmap] { return bitmap.pixels(); }, COPIES_OF_A_PICTURE, pictureScale_);
        found =
            pictures_.emplace(&bitmap, PictureEntry{bitmap.weak_from_this(), std::move(sprite), pictureScale_}).first;
    }
    return found->second.sprite;
}

void SpriteCache::setDensity(double pixelsPerUnit) {
    pictureScale_ = std::min(std::ceil(pixelsPerUnit / Bitmap::PIXELS_PER_UNIT / SCALE_STEP) * SCALE_STEP, 1.0);
}

Sprite& SpriteCache::of(std::string_view line, const TextStyle& style, double density) {
    const std::tuple key(std::string(line), style, density);
    auto found = lines_.find(key);
    if (found == lines_.end()) {
        const auto paint = [this, text = std::string(line), style, density] {
            return paintLine(fonts_, text, style, density);
        };
        found = lines_.emplace(key, LineEntry{Sprite(textures_, paint, 1)}).first;
    }
    found->second.idleFrames = 0;
    return found->second.sprite;
}

void SpriteCache::forgetUnheld() {
    if (std::erase_if(pictures_, [](const auto& entry) { return entry.second.bitmap.expired(); }) > 0) {
        Heap::giveBackFreePages();
    }
}

void SpriteCache::sweep() {
    forgetUnheld();
    for (auto each = lines_.begin(); each != lines_.end();) {
        each = ++each->second.idleFrames > MOST_IDLE_FRAMES ? lines_.erase(each) : std::next(each);
    }
}

} // namespace quellory
