/*
 * Finds pictures by name below the assets folder and shares them through a map of weak pointers,
 * so a picture lives only as long as someone outside holds it. A picture opened anew reads just
 * the PNG header and is noted as a newcomer, which takeNewcomer() later hands out.
 */
#include "host/pictures/BakedArtwork.h"

#include "host/AssetFolder.h"
#include "platform/AssetError.h"

#include <SDL_image.h>

namespace quellory {
namespace {

class PngFile final : public Bitmap {
public:
    PngFile(std::filesystem::path file, Uint32 width, Uint32 height) : Bitmap(width, height), file_(std::move(file)) {}

    // Decodes the file afresh at each call and keeps nothing, so callers should hold on to the
    // result.
    Pixels pixels() const override {
        const Surface surface(IMG_Load(file_.c_str()));
        if (!surface) {
            throw AssetError("cannot read the picture " + file_.string() + ": " + SDL_GetError());
        }
        return Pixels(*surface);
    }

private:
    std::filesystem::path file_;
};

std::shared_ptr<const Bitmap> openPng(const std::filesystem::path& file) {
    // A PNG starts with an 8-byte signature, then the length and type of its first chunk, 4 bytes
    // each. Width and height follow at byte 16, in big-endian order.
    constexpr Sint64 offsetOfSize = 16;
    const Owned<SDL_RWops, SDL_RWclose> header(SDL_RWFromFile(file.c_str(), "rb"));
    if (!header || IMG_isPNG(header.get()) == 0) {
        throw AssetError("missing picture " + file.string());
    }
    SDL_RWseek(header.get(), offsetOfSize, RW_SEEK_SET);
    const Uint32 width = SDL_ReadBE32(header.get());
    const Uint32 height = SDL_ReadBE32(header.get());
    return std::make_shared<PngFile>(file, width, height);
}

} // namespace

std::shared_ptr<const Image> BakedArtwork::picture(const std::string& name) {
    std::weak_ptr<const Bitmap>& known = pictures_[name];
    std::shared_ptr<const Bitmap> bitmap = known.lock();
    if (!bitmap) {
        // The map's entry is weak, so `bitmap` is what keeps the new picture alive until it is
        // returned.
        known = bitmap = openPng(folder_ / (name + ".png"));
        newcomers_.insert(name);
    }
    return bitmap;
}

Images BakedArtwork::picturesIn(const std::string& folder) {
    Images images;
    // The prefix gives the same key as asking picture() for "folder/name" directly, so both share
    // one bitmap.
    const std::string inFolder = folder + '/';
    for (const std::string& name : namesIn(folder_ / folder, ".png")) {
        images.push_back(picture(inFolder + name));
    }
    return images;
}

double BakedArtwork::lineWidth(std::string_view line, const TextStyle& style) {
    // The font's width is for size 1, and the outline adds to both ends: width 5 at size 20 with
    // outline 2 gives 104.
    return fonts_.named(style.font).width(line) * style.size + 2 * style.outline;
}

std::shared_ptr<const Bitmap> BakedArtwork::takeNewcomer() {
    while (!newcomers_.empty()) {
        // A picture may have been dropped since it was noted; its pointer then locks to null and
        // the next name is tried.
        if (auto bitmap = pictures_[newcomers_.extract(newcomers_.begin()).value()].lock()) {
            return bitmap;
        }
    }
    return nullptr;
}

} // namespace quellory
