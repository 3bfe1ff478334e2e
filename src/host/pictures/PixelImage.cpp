/*
 * Wraps a copy of an SDL surface as a Bitmap, so pixels() still works after the surface is changed
 * or freed. The surface must not be null.
 */
#include "host/pictures/PixelImage.h"

#include "host/pictures/Bitmap.h"

namespace quellory {
namespace {

class PixelImage final : public Bitmap {
public:
    explicit PixelImage(SDL_Surface& surface) : Bitmap(surface.w, surface.h), pixels_(surface) {}

    Pixels pixels() const override { return pixels_; }

private:
    Pixels pixels_;
};

} // namespace

std::shared_ptr<const Image> imageFromSurface(SDL_Surface* surface) {
    return std::make_shared<PixelImage>(*surface);
}

} // namespace quellory
