#include "harness/Harness.h"
#include "host/canvas/SdlCanvas.h"
#include "host/window/Window.h"
#include "platform/display/Picture.h"
#include "window/Desktop.h"

#include <gmock/gmock.h>

namespace quellory {
namespace {

const Colour BACKGROUND = Colour::hex(0x0000FF);
const Colour RED = Colour::hex(0xFF0000);
const Colour GREEN = Colour::hex(0x00FF00);
/// A mask of 160 pixels, 80 units: solid, half clear, clear and solid again, each for 20 units.
constexpr std::array<std::uint8_t, 4> MASK_ALPHAS{Pixel::FULL, 128, 0, Pixel::FULL};
constexpr double RUN = 20;

class Stripes final : public Bitmap {
public:
    Stripes() : Bitmap(160, 160) {}

    Pixels pixels() const override {
        Pixels pixels(160, 160);
        for (int i = 0; i < 160 * 160; ++i) {
            pixels.all[i].alpha = MASK_ALPHAS[i % 160 / 40];
        }
        return pixels;
    }
};

/// The window draws the stage on the graphics card, where a soft mask borrows the screen's alpha and a
/// veil darkens what it covers instead of being blended; the camera draws it in memory, with layers
/// and blending. Both must show the same.
class OnTheScreen : public testing::Test {
protected:
    Box& addBox(Colour colour, const Rect& area) {
        auto& box = root.add<Box>(colour);
        box.area = area;
        return box;
    }

    Picture& addMask() {
        auto& mask = root.add<Picture>(std::make_shared<Stripes>());
        mask.moveTo({100, 100});
        return mask;
    }

    /// Draws a frame in the window, which must leave it opaque, and holds it up against the camera at
    /// the middle of each stripe of the mask and at `more` points of the stage.
    void expectAsCamera(const Picture& mask, std::vector<Point> more = {}) {
        canvas.render(game.stage(), viewport);
        const Pixels screen(window.renderer(), viewport);
        ASSERT_TRUE(std::ranges::all_of(screen.all, [](const Pixel& pixel) { return pixel.alpha == Pixel::FULL; }));
        const Point corner = mask.toStage().map(Point{-RUN * 2, -RUN * 2});
        for (int stripe = 0; stripe < 4; ++stripe) {
            for (const double y : {corner.y + RUN, corner.y + 3 * RUN}) {
                more.push_back({corner.x + (stripe + 0.5) * RUN, y});
            }
        }
        for (const Point point : more) {
            const Pixel& shown = screen.at(static_cast<int>(point.x * viewport.w / STAGE_AREA.width),
                                           static_cast<int>(point.y * viewport.h / STAGE_AREA.height));
            const Colour wanted = game.colourAt(point);
            constexpr int tolerance = 6;
            EXPECT_NEAR(shown.red, wanted.red, tolerance) << point.x << ", " << point.y;
            EXPECT_NEAR(shown.green, wanted.green, tolerance) << point.x << ", " << point.y;
            EXPECT_NEAR(shown.blue, wanted.blue, tolerance) << point.x << ", " << point.y;
        }
    }

    const Desktop desktop;
    Harness game;
    DisplayObject& root = game.stage().root();
    const Window window;
    SdlCanvas canvas{window.renderer(), game.artwork()};
    const SDL_Rect viewport = window.viewport();
};

TEST_F(OnTheScreen, ASoftMaskShowsWhatTheCameraShows) {
    addBox(BACKGROUND, STAGE_AREA);
    auto& mask = addMask();
    auto& content = addBox(RED, {60, 60, 200, 80});
    // Over the last stripe, to show that what comes after a mask is still drawn after it.
    addBox(GREEN, {125, 0, 10, 800});
    content.setMask(mask, MaskEdge::soft);

    const struct {
        const char* name;
        std::function<void()> change;
    } cases[] = {{"through the mask", [] {}},
                 {"with the mask moved",
                  [&] {
                      mask.moveTo({110, 100});
                  }},
                 {"faded", [&] { content.alpha = 0.5; }},
                 {"added", [&] { content.additive = true; }},
                 {"tinted, and so drawn on layers", [&] {
                      content.tint = {GREEN, 0.5};
                  }}};
    for (const auto& each : cases) {
        SCOPED_TRACE(each.name);
        each.change();
        expectAsCamera(mask);
    }
}

TEST_F(OnTheScreen, AVeilDarkensWhatTheCameraShowsEvenWhereAddedLightSaturates) {
    addBox(Colour::hex(0xFFA000), STAGE_AREA);
    addBox(BACKGROUND, {0, 300, 480, 100}).alpha = 0.5;
    // Brighter than white where it lies over the background: the veil darkens what is left of that.
    addBox(Colour::hex(0xA0A0A0), {200, 250, 100, 100}).additive = true;
    auto& mask = addMask();
    auto& content = addBox(Colour::hex(0x80FF80), {60, 60, 200, 80});
    content.setMask(mask, MaskEdge::soft);
    content.additive = true;
    addBox(Colour{}, STAGE_AREA).alpha = 0.5;
    addBox(GREEN, {400, 0, 40, 800});

    expectAsCamera(mask, {{20, 200}, {20, 350}, {250, 280}, {250, 350}, {420, 200}, {420, 350}});
}

} // namespace
} // namespace quellory
