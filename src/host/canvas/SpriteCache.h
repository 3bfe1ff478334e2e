#pragma once

#include "host/canvas/Sprite.h"
#include "host/pictures/Bitmap.h"
#include "host/text/Fonts.h"

#include <map>

#include <tuple>

namespace quellory {

/// The sprites of one renderer. A picture's lasts for as long as the game holds the picture, and a
/// line of text's for as long as it keeps being drawn. Pictures are kept with no more pixels than the
/// screen shows of them.
class SpriteCache {
public:
    SpriteCache(SDL_Renderer& renderer, Fonts& fonts);

    Sprite& of(const Bitmap& bitmap);
    Sprite& of(std::string_view line, const TextStyle& style, double density);
    /// Of the screen: its pixels to a unit of the stage. Pictures made for a smaller screen are made anew.
    void setDensity(double pixelsPerUnit);
    /// Frees what is no longer needed. To be called before each frame.
    void sweep();
    /// Frees the pictures that the game has let go of. They go with the screen that held them, so the
    /// heap's free pages then go back to the system too.
    void forgetUnheld();

private:
    struct PictureEntry {
        std::weak_ptr<const Bitmap> bitmap;
        Sprite sprite;
        double scale;
    };
    struct LineEntry {
        Sprite sprite;
        int idleFrames = 0;
    };

    Fonts& fonts_;
    /// Goes after the sprites, which have their pixels in it.
    TextureStore textures_;
    /// What share of a picture's pixels the screen needs.
    double pictureScale_ = 1;
    std::unordered_map<const Bitmap*, PictureEntry> pictures_;
    std::map<std::tuple<std::string, TextStyle, double>, LineEntry> lines_;
};

} // namespace quellory
