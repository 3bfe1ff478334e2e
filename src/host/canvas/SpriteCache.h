#pragma once

#include "host/canvas/Sprite.h"
#include "host/pictures/Bitmap.h"
#include "host/text/Fonts.h"

#include <map>

#include <tuple>

namespace quellory {

/// The sprites of one renderer. A picture's lasts for as long as the game holds the picture, and a
/// line of text's for as long as it keeps being drawn.
class SpriteCache {
public:
    SpriteCache(SDL_Renderer& renderer, Fonts& fonts) : renderer_(renderer), fonts_(fonts) {}

    Sprite& of(const Bitmap& bitmap);
    Sprite& of(std::string_view line, const TextStyle& style, double density);
    /// Frees what is no longer needed. To be called before each frame.
    void sweep();

private:
    struct PictureEntry {
        std::weak_ptr<const Bitmap> bitmap;
        Sprite sprite;
    };
    struct LineEntry {
        Sprite sprite;
        int idleFrames = 0;
    };

    SDL_Renderer& renderer_;
    Fonts& fonts_;
    std::unordered_map<const Bitmap*, PictureEntry> pictures_;
    std::map<std::tuple<std::string, TextStyle, double>, LineEntry> lines_;
};

} // namespace quellory
