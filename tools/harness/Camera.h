#pragma once

#include "host/canvas/SdlCanvas.h"

namespace quellory {

/// Takes pictures of the stage without a display: the game's own canvas on a software renderer, at
/// two pixels to the unit.
class Camera {
public:
    explicit Camera(BakedArtwork& artwork);

    void savePng(Stage& stage, const std::filesystem::path& file);
    Colour colourAt(Stage& stage, Point point);
    Pixels picture(Stage& stage);

private:
    void expose(Stage& stage);

    Surface film_;
    Renderer renderer_;
    SdlCanvas canvas_;
};

} // namespace quellory
