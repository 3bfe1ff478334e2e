/*
 * Checks how Pixels are scaled down: colours are averaged by area and weighted by alpha, and solid
 * pictures stay solid.
 */
#include "host/pictures/Pixels.h"

#include <gmock/gmock.h>

namespace quellory {
namespace {

Pixels row(const std::vector<Pixel>& pixels) {
    Pixels picture(static_cast<int>(pixels.size()), 1);
    picture.all = pixels;
    return picture;
}

Pixel grey(std::uint8_t level) {
    return {level, level, level, Pixel::FULL};
}

TEST(Shrinking, EachPixelAveragesTheShareOfEveryPixelItCovers) {
    // Three new pixels over four old: a whole one and a third, two thirds of two, a third and a whole one.
    const Pixels shrunk = row({grey(255), grey(0), grey(255), grey(0)}).shrunk(3, 1);
    const std::vector<int> levels{shrunk.all[0].blue, shrunk.all[1].blue, shrunk.all[2].blue};
    EXPECT_THAT(levels, testing::ElementsAre(191, 128, 64));
    for (const Pixel& pixel : shrunk.all) {
        EXPECT_EQ(pixel.alpha, Pixel::FULL);
    }
}

TEST(Shrinking, AClearNeighbourThinsAPixelOutWithoutDarkeningIt) {
    // Red stays 200 because the clear pixel has no weight in the colour, while alpha is (255 + 0)
    // / 2 = 127.5, rounded up.
    const Pixels shrunk = row({{0, 0, 200, Pixel::FULL}, {0, 0, 0, 0}}).shrunk(1, 1);
    EXPECT_EQ(shrunk.all[0].red, 200);
    EXPECT_EQ(shrunk.all[0].alpha, 128);
}

TEST(Shrinking, AnOpaquePictureStaysOpaqueAtAnySize) {
    Pixels picture(37, 23);
    for (std::size_t i = 0; i < picture.all.size(); ++i) {
        picture.all[i] = grey(static_cast<std::uint8_t>(i * 37));
    }
    for (const auto& [width, height] : {std::pair{36, 22}, {19, 12}, {5, 3}, {1, 1}}) {
        EXPECT_TRUE(picture.shrunk(width, height).opaque()) << width << " x " << height;
    }
}

} // namespace
} // namespace quellory
