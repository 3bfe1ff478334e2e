#pragma once

#include "host/pictures/Pixels.h"
#include "platform/Geometry.h"

#include <list>

namespace quellory {

/// Keeps pictures as textures. Small ones share large pages, so that a run of them drawn one after
/// another costs the renderer one call instead of one each; a large one has a texture of its own.
/// A page goes when the last picture on it does.
class TextureStore {
    class Page;

public:
    /// A picture's place in the store, given back when the slot goes.
    class Slot {
    public:
        Slot() = default;
        Slot(Slot&& other) noexcept;
        Slot& operator=(Slot&& other) noexcept;
        ~Slot();

        explicit operator bool() const { return own_ || page_ != nullptr; }
        SDL_Texture& texture() const;
        /// Where the picture's top left pixel lies in the texture.
        Point corner() const;
        /// Never the same for two pictures, even where one is stored where the other was.
        std::uint64_t picture() const { return picture_; }

    private:
        friend class TextureStore;

        void giveBack();

        /// A large picture's texture, or else the page and the area on it, gutter included.
        Texture own_;
        TextureStore* store_ = nullptr;
        Page* page_ = nullptr;
        SDL_Rect area_{};
        std::uint64_t picture_ = 0;
    };

    explicit TextureStore(SDL_Renderer& renderer);
    TextureStore(const TextureStore&) = delete;
    TextureStore& operator=(const TextureStore&) = delete;
    ~TextureStore();

    Slot store(const Pixels& pixels);
    std::size_t pageCount() const { return pages_.size(); }

private:
    Slot place(const Pixels& pixels, Page& page, const SDL_Rect& area);
    void release(Page& page, const SDL_Rect& area);

    SDL_Renderer& renderer_;
    std::list<Page> pages_;
    std::uint64_t picturesStored_ = 0;
};

} // namespace quellory
