/*
 * These tests read back the colours that the stage really paints. Each builds a small scene over a
 * blue background and samples single points with at(), mostly in the middle of a stripe, where
 * neighbouring colours do not mix in. The blue is part of the method: how much of it is left in a
 * reading tells how much of the background shows through. Two tests look at the images themselves
 * instead, at how often one is read and how long it is kept.
 */
#include "harness/Harness.h"
#include "host/pictures/Bitmap.h"
#include "platform/display/Picture.h"
#include "platform/display/ScrollWindow.h"

#include <gmock/gmock.h>

namespace quellory {
namespace {

constexpr std::uint32_t BACKGROUND = 0x0000FF;
constexpr std::uint32_t CLEAR = 0;

MATCHER_P(Is, rgb, "is about " + testing::PrintToString(Colour::hex(rgb))) {
    // Blending and scaling round each channel, so an exact comparison would be too strict.
    constexpr int tolerance = 6;
    const Colour wanted = Colour::hex(rgb);
    return std::abs(arg.red - wanted.red) <= tolerance && std::abs(arg.green - wanted.green) <= tolerance &&
           std::abs(arg.blue - wanted.blue) <= tolerance;
}

/// An image of a test's own making, at two pixels to the unit.
class PaintedImage final : public Bitmap {
public:
    explicit PaintedImage(SDL_Surface& surface) : Bitmap(surface.w, surface.h), pixels_(surface) {}

    Pixels pixels() const override {
        ++reads;
        return pixels_;
    }

    // Counts the reads so that a test can show a tint needs no second one. It is mutable because
    // pixels() is const.
    mutable int reads = 0;

private:
    Pixels pixels_;
};

class Drawing : public testing::Test {
protected:
    // Added first, so that whatever a test adds to the root is drawn over it.
    Drawing() { addBox(root, BACKGROUND, STAGE_AREA); }

    static Box& addBox(DisplayObject& parent, std::uint32_t rgb, const Rect& area) {
        auto& box = parent.add<Box>(Colour::hex(rgb));
        box.area = area;
        return box;
    }

    /// A picture 40 units square around (100, 100), whose 80 columns of pixels take `argb` in turn,
    /// each for `run` columns.
    static Picture& addStripes(DisplayObject& parent, const std::vector<std::uint32_t>& argb, int run) {
        auto& picture = parent.add<Picture>(stripes(argb, run));
        picture.moveTo({100, 100});
        return picture;
    }

    static std::shared_ptr<PaintedImage> stripes(const std::vector<std::uint32_t>& argb, int run) {
        constexpr int side = 80;
        const Surface surface(SDL_CreateRGBSurfaceWithFormat(0, side, side, 0, SDL_PIXELFORMAT_ARGB8888));
        for (int x = 0; x < side; ++x) {
            const SDL_Rect column{x, 0, 1, side};
            // The colour is written as it is, alpha included, with no blending. With a run of 20
            // the four stripes are 10 units wide each and cover x from 80 to 120 on the stage.
            SDL_FillRect(surface.get(), &column, argb[x / run % argb.size()]);
        }
        return std::make_shared<PaintedImage>(*surface);
    }

    Colour at(double x, double y = 100) { return game.colourAt({x, y}); }

    Harness game;
    DisplayObject& root = game.stage().root();
};

TEST_F(Drawing, ATintPullsTheColourAndKeepsTheAlpha) {
    // The tint is set on the parent, so the picture has to inherit it.
    auto& holder = root.add<Clip>();
    addStripes(holder, {0xFF800000, 0x80800000, CLEAR, CLEAR}, 20);
    const struct {
        Tint tint;
        std::uint32_t solid;
        std::uint32_t halfClear;
    } cases[] = {{{}, 0x800000, 0x400080},
                 {Tint::full(0x00FF00), 0x00FF00, 0x008080},
                 {{Colour::hex(0x00FF00), 0.5}, 0x408000, 0x204080},
                 {{Colour::hex(0x000000), 0.5}, 0x400000, 0x200080}};
    for (const auto& each : cases) {
        holder.tint = each.tint;
        EXPECT_THAT(at(85), Is(each.solid));
        EXPECT_THAT(at(95), Is(each.halfClear));
        // A clear pixel stays clear even under a full tint.
        EXPECT_THAT(at(105), Is(BACKGROUND));
    }
}

TEST_F(Drawing, ATintOfAnySizeIsMadeWithoutReadingThePictureAgain) {
    const auto clear = stripes({0xFF800000, 0x80800000, CLEAR, CLEAR}, 20);
    auto& small = root.add<Picture>(clear);
    // A quarter of the size, so drawn from the copy halved twice: its stripes are 5 units wide.
    small.moveTo({100, 100});
    small.setScale(0.25);
    const auto opaque = stripes({0xFFFF0000, 0xFF00FF00}, 40);
    auto& solid = root.add<Picture>(opaque);
    solid.moveTo({100, 150});
    // The small picture covers x from 95 to 105, so the points read here and below, 2.5 apart, are
    // the middles of its first three stripes.
    EXPECT_THAT(at(96.25), Is(0x800000));
    small.tint = solid.tint = Tint::full(0xFFFF00);
    EXPECT_THAT(at(96.25), Is(0xFFFF00));
    EXPECT_THAT(at(98.75), Is(0x808080));
    EXPECT_THAT(at(101.25), Is(BACKGROUND));
    EXPECT_THAT(at(90, 150), Is(0xFFFF00));
    EXPECT_THAT(at(110, 150), Is(0xFFFF00));
    // Both pictures were drawn plain before they were tinted, so this one read has served both
    // looks.
    EXPECT_EQ(clear->reads, 1);
    EXPECT_EQ(opaque->reads, 1);
}

TEST_F(Drawing, WhatIsDrawnAlikeGoesTogetherButNeverPastWhatItOverlaps) {
    addBox(root, 0xFF0000, {60, 60, 20, 20});
    addStripes(root, {0x80FFFFFF}, 80);
    // Drawn like the first box, but over the glass; the last one may join the first box's run.
    addBox(root, 0x00FF00, {110, 90, 20, 20});
    addBox(root, 0x000000, {150, 150, 10, 10});
    EXPECT_THAT(at(70, 70), Is(0xFF0000));
    EXPECT_THAT(at(100), Is(0x8080FF));
    // The glass reaches to 120, so here the green box lies over it. Drawn early together with the
    // red box, it would come out whitened.
    EXPECT_THAT(at(115), Is(0x00FF00));
    EXPECT_THAT(at(125), Is(0x00FF00));
    EXPECT_THAT(at(155, 155), Is(0x000000));
}

TEST_F(Drawing, AnOpaquePictureFadesAddsFlipsAndTurns) {
    auto& picture = addStripes(root, {0xFFFF0000, 0xFF00FF00}, 40);
    picture.scaleX = -1;
    // Unflipped, the left half is red.
    EXPECT_THAT(at(90), Is(0x00FF00));
    picture.rotation = 90;
    // The flip comes before the turn: green lies to the left after the flip, and a quarter turn
    // clockwise carries it to the top.
    EXPECT_THAT(at(100, 90), Is(0x00FF00));
    picture.rotation = 0;
    picture.alpha = 0.5;
    // With the flip still on, the right half is red, and at half alpha it mixes evenly with the
    // blue.
    EXPECT_THAT(at(110), Is(0x800080));
    picture.additive = true;
    // Adding puts half the red on top of the blue without taking any blue away.
    EXPECT_THAT(at(110), Is(0x8000FF));
}

TEST_F(Drawing, ScalingNeitherDropsDetailNorDarkensEdges) {
    // One column in four is white, so a fair reduction to a fifth gives an even quarter grey.
    // Picking single columns would give white or black instead.
    auto& fine = addStripes(root, {0xFFFFFFFF, 0xFF000000, 0xFF000000, 0xFF000000}, 1);
    fine.setScale(0.2);
    for (const double x : {98.0, 99.5, 101.0}) {
        EXPECT_THAT(at(x), Is(0x404040));
    }
    fine.remove();

    addStripes(root, {0xFFFFFFFF, CLEAR}, 40).setScale(8);
    for (const double x : {99.0, 100.0, 101.0}) {
        // White and the background both have full blue, so a lower value could come only from the
        // black that clear pixels carry leaking into the edge.
        EXPECT_GE(at(x).blue, 250);
    }
}

TEST_F(Drawing, AStretchedPictureKeepsItsBordersAndHasNoSeams) {
    auto& picture = addStripes(root, {0x80FF0000, 0x8000FF00, 0x8000FF00, 0x80FF0000}, 20);
    // The picture covers x from 24.7 to 175.3. The border of 12 units keeps its size, so the outer
    // red stripe still ends at 34.7 and does not widen with the middle.
    picture.area = Rect::centred({150.6, 70.3});
    picture.border = 12;
    EXPECT_THAT(at(33), Is(0x800080));
    EXPECT_THAT(at(167), Is(0x800080));
    // These points run from 35.5 to 38, across the joint at 36.7, and in the same way across the
    // upper joint at 76.85. Half-clear colour shows both errors: an overlap would be painted twice
    // and a gap would let the blue through.
    for (int halfUnits = 71; halfUnits < 77; ++halfUnits) {
        EXPECT_THAT(at(halfUnits / 2.0), Is(0x008080));
        EXPECT_THAT(at(100, 40 + halfUnits / 2.0), Is(0x008080));
    }
}

TEST_F(Drawing, HardMasksNestAndASoftMaskFollowsItsAlpha) {
    // The outer mask ends at y 100, so in both halves of the test whatever the holder contains
    // must vanish below that.
    auto& outerMask = addBox(root, 0, {0, 0, 480, 100});
    auto& holder = root.add<Clip>();
    holder.setMask(outerMask, MaskEdge::hard);
    auto& mask = addStripes(holder, {0xFF000000, 0x80000000, CLEAR, 0xFF000000}, 20);
    auto& content = addBox(holder, 0xFF0000, STAGE_AREA);
    addBox(holder, 0x00FF00, {200, 0, 50, 800});

    content.setMask(mask, MaskEdge::hard);
    // A hard mask cuts by its outline alone, so the content shows even where the mask picture is
    // clear.
    EXPECT_THAT(at(105, 90), Is(0xFF0000));
    EXPECT_THAT(at(125, 90), Is(BACKGROUND));
    EXPECT_THAT(at(105, 110), Is(BACKGROUND));

    content.setMask(mask, MaskEdge::soft);
    EXPECT_THAT(at(85, 90), Is(0xFF0000));
    // Under a soft mask the mask's half alpha passes to the content, which mixes evenly with the
    // blue.
    EXPECT_THAT(at(95, 90), Is(0x800080));
    EXPECT_THAT(at(105, 90), Is(BACKGROUND));
    EXPECT_THAT(at(85, 110), Is(BACKGROUND));
    // The green box is a sibling of the masked content, so only the outer mask may cut it.
    EXPECT_THAT(at(225, 90), Is(0x00FF00));
    EXPECT_THAT(at(225, 110), Is(BACKGROUND));

    content.additive = true;
    EXPECT_THAT(at(95, 90), Is(0x8000FF));
}

TEST_F(Drawing, AWindowWrapsItsStripHoweverFarThatHasMoved) {
    auto& window = root.add<ScrollWindow>();
    window.area = {0, 100, 100, 100};
    window.period = 100;
    auto& strip = window.add<Clip>();
    addBox(strip, 0xFF0000, {0, 0, 100, 50});
    addBox(strip, 0x00FF00, {0, 50, 100, 50});
    // All three offsets leave 25 after whole periods of 100, so they must paint the same: red from
    // 125 to 175 and green on either side up to the window's edges.
    for (const double y : {25, 100'025, -975}) {
        strip.y = y;
        EXPECT_THAT(at(50, 110), Is(0x00FF00));
        EXPECT_THAT(at(50, 150), Is(0xFF0000));
        EXPECT_THAT(at(50, 190), Is(0x00FF00));
        EXPECT_THAT(at(50, 205), Is(BACKGROUND));
    }
}

TEST_F(Drawing, TextIsCentredByItsCapitalsShadedAndOutlined) {
    // The fonts differ in their own measures, yet the letter has to sit in the same place with
    // each of them.
    for (const char* font : {"Lato-Black.ttf", "LeagueSpartan-Black.otf", "RobotoSlab-Bold.otf"}) {
        SCOPED_TRACE(font);
        auto& field = root.add<TextField>(TextStyle{.font = font,
                                                    .size = 100,
                                                    .colour = Colour::hex(0xFF0000),
                                                    .footColour = Colour::hex(0x00FF00),
                                                    .outline = 6});
        field.area = {0, 0, 200, 200};
        field.setText("I");
        // The colour runs from red at the top to green at the foot, so the middle of a centred
        // letter is an even mix.
        EXPECT_THAT(at(100, 100), Is(0x808000));
        EXPECT_GT(at(100, 70).red, 220);
        // The outline is met 38 units above the middle and again 38 below it, which holds only if
        // the capital is centred by its own height.
        EXPECT_THAT(at(100, 62), Is(0x000000));
        EXPECT_THAT(at(100, 138), Is(0x000000));
        EXPECT_THAT(at(100, 55), Is(BACKGROUND));
        field.remove();
    }
}

TEST_F(Drawing, APictureIsSharedWhileItIsHeldAndLetGoAfterwards) {
    Artwork& artwork = game.stage().artwork();
    auto& coin = root.add<Picture>("ui/coin");
    // A weak pointer does not keep the image alive, so the picture on the stage is what holds it
    // until it is removed.
    const std::weak_ptr<const Image> image = artwork.picture("ui/coin");
    at(0);
    EXPECT_FALSE(image.expired());
    coin.remove();
    game.wait(FRAME_TIME);
    EXPECT_TRUE(image.expired());
}

} // namespace

} // namespace quellory
