/*
 * Checks which parts of a stack of quads are drawn when covered parts are left out. Quads go to
 * Occlusion from front to back, and each call of piecesOf() returns the rectangles still to draw
 * and remembers what that quad hides. The first test holds the pieces against the picture's alpha
 * pixel by pixel; the second asks shows() about areas around one solid quad.
 */
#include "host/canvas/Occlusion.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <cmath>

namespace quellory {
namespace {

constexpr SDL_Rect TARGET{0, 0, 512, 512};
constexpr int SIDE = 400;

/// A solid ring with a half-clear inner rim, around a hole.
Pixels ring() {
    Pixels pixels(SIDE, SIDE);
    for (int y = 0; y < SIDE; ++y) {
        for (int x = 0; x < SIDE; ++x) {
            const double distance = std::hypot(x - SIDE / 2, y - SIDE / 2);
            // Solid from 90 to 196 pixels from the centre, half clear from 70 to 90, and clear
            // elsewhere.
            pixels.at(x, y).alpha = distance > 196 || distance < 70 ? 0 : distance < 90 ? 128 : Pixel::FULL;
        }
    }
    return pixels;
}

int timesDrawn(const std::vector<SDL_Rect>& pieces, SDL_Point pixel) {
    return static_cast<int>(
        std::ranges::count_if(pieces, [&](const SDL_Rect& piece) { return SDL_PointInRect(&pixel, &piece) != 0; }));
}

TEST(Occlusion, LeavesOutOnlyWhatCannotBeSeen) {
    const Pixels pixels = ring();
    const Coverage coverage(pixels);
    const auto placed = [](double scaleX, double degrees) {
        // The shift comes first and puts the picture's centre at the origin, so scaling and
        // turning go around it.
        return Matrix::placing({250.6, 263.4}, scaleX, 1.2, degrees) * Matrix::shifting(-SIDE / 2.0, -SIDE / 2.0);
    };
    const struct {
        const char* name;
        Quad front;
        SDL_Rect clip = TARGET;
        bool hides = true;
    } cases[] = {{"upright", {.matrix = placed(1.2, 0)}},
                 {"mirrored", {.matrix = placed(-1.1, 0)}},
                 {"mirrored and turned", {.matrix = placed(-1.1, 33)}},
                 {"clipped", {.matrix = placed(1.2, 0)}, {82, 46, 300, 340}},
                 {"fading", {.matrix = placed(1.2, 0), .alpha = 0.99}, TARGET, false},
                 {"a light", {.matrix = placed(1.2, 0), .blend = SDL_BLENDMODE_ADD}, TARGET, false}};
    for (auto each : cases) {
        SCOPED_TRACE(each.name);
        each.front.coverage = &coverage;
        each.front.part = {0, 0, SIDE, SIDE};
        Occlusion occlusion(TARGET);
        const auto front = occlusion.piecesOf(each.front, each.clip);
        const auto back = occlusion.piecesOf({.part = {0, 0, TARGET.w, TARGET.h}}, TARGET);

        int hidden = 0;
        for (int i = 0; i < TARGET.w * TARGET.h; ++i) {
            const SDL_Point pixel{i % TARGET.w, i / TARGET.w};
            const Point source = each.front.matrix.unmap({pixel.x + 0.5, pixel.y + 0.5});
            const bool inside = each.front.part.contains(source) && SDL_PointInRect(&pixel, &each.clip) != 0;
            const int alpha = inside ? pixels.at(static_cast<int>(source.x), static_cast<int>(source.y)).alpha : 0;
            // Exactly once, because a half-clear pixel drawn twice would come out too strong.
            // Below, the back may be left out only where the front is fully solid.
            ASSERT_TRUE(alpha == 0 || timesDrawn(front, pixel) == 1) << pixel.x << ", " << pixel.y;
            ASSERT_TRUE(alpha == Pixel::FULL || timesDrawn(back, pixel) == 1) << pixel.x << ", " << pixel.y;
            hidden += 1 - timesDrawn(back, pixel);
        }
        // A front that is fading or adds light lets the back through, so nothing may be hidden.
        EXPECT_EQ(hidden > 0, each.hides);
        EXPECT_EQ(timesDrawn(front, {250, 263}), 0) << "the hole";
    }
}

TEST(Occlusion, TellsWhetherAnyOfAnAreaStillShows) {
    Occlusion occlusion(TARGET);
    occlusion.piecesOf({.part = {0, 0, 128, 256}}, TARGET);
    EXPECT_FALSE(occlusion.shows({10, 10, 100, 200}));
    // Covered up to x = 128, so the columns from 128 to 139 show.
    EXPECT_TRUE(occlusion.shows({120, 10, 20, 20}));
    EXPECT_FALSE(occlusion.shows({-50, -50, 60, 60})) << "beyond the target";
    EXPECT_TRUE(occlusion.shows({480, 480, 100, 100}));
}

} // namespace
} // namespace quellory
