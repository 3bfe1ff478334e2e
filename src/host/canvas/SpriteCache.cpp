#include "host/canvas/SpriteCache.h"

#include "host/text/Lettering.h"

namespace quellory {
namespace {

/// Down to an eighth, which filters well to a sixteenth.
constexpr int COPIES_OF_A_PICTURE = 4;
/// Long enough for a blinking text, short enough that a count-up's amounts do not pile up.
constexpr int MOST_IDLE_FRAMES = 45;

} // namespace

Sprite& SpriteCache::of(const Bitmap& bitmap) {
    auto found = pictures_.find(&bitmap);
    if (found == pictures_.end() || found->second.bitmap.expired()) {
        pictures_.erase(&bitmap);
        Sprite sprite(
            renderer_, [&bitmap] { return bitmap.pixels(); }, COPIES_OF_A_PICTURE);
        found = pictures_.emplace(&bitmap, PictureEntry{bitmap.weak_from_this(), std::move(sprite)}).first;
    }
    return found->second.sprite;
}

Sprite& SpriteCache::of(std::string_view line, const TextStyle& style, double density) {
    const std::tuple key(std::string(line), style, density);
    auto found = lines_.find(key);
    if (found == lines_.end()) {
        const auto paint = [this, text = std::string(line), style, density] {
            return paintLine(fonts_, text, style, density);
        };
        found = lines_.emplace(key, LineEntry{Sprite(renderer_, paint, 1)}).first;
    }
    found->second.idleFrames = 0;
    return found->second.sprite;
}

void SpriteCache::sweep() {
    std::erase_if(pictures_, [](const auto& entry) { return entry.second.bitmap.expired(); });
    for (auto each = lines_.begin(); each != lines_.end();) {
        each = ++each->second.idleFrames > MOST_IDLE_FRAMES ? lines_.erase(each) : std::next(each);
    }
}

} // namespace quellory
