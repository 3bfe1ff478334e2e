/*
 * Holds and drops the Slots that TextureStore hands out and watches which texture they share,
 * where they lie on it and how many pages are open. Ending a Slot is what gives its room back, so
 * the tests free room by erasing Slots from a vector. The fixture's film, renderer and store must
 * be declared in this order, as each is built from the one before.
 */
#include "host/canvas/TextureStore.h"

#include <gmock/gmock.h>

namespace quellory {
namespace {

class Storing : public testing::Test {
protected:
    Surface film{SDL_CreateRGBSurfaceWithFormat(0, 8, 8, 0, SDL_PIXELFORMAT_RGB888)};
    Renderer renderer{SDL_CreateSoftwareRenderer(film.get())};
    TextureStore store{*renderer};
};

TEST_F(Storing, SmallPicturesShareAPageAndALargeOneHasItsOwn) {
    const TextureStore::Slot first = store.store(Pixels(40, 20));
    const TextureStore::Slot second = store.store(Pixels(30, 60));
    EXPECT_EQ(&first.texture(), &second.texture());
    EXPECT_TRUE(first.corner().x != second.corner().x || first.corner().y != second.corner().y);
    EXPECT_EQ(store.pageCount(), 1);

    const TextureStore::Slot large = store.store(Pixels(900, 20));
    EXPECT_NE(&large.texture(), &first.texture());
    EXPECT_EQ(large.corner().x, 0);
    EXPECT_EQ(large.corner().y, 0);
    // The large picture's own texture does not count as a page, so the number stays at 1.
    EXPECT_EQ(store.pageCount(), 1);
}

TEST_F(Storing, WhatIsGivenBackIsTakenAgainAndAnEmptyPageGoes) {
    std::vector<TextureStore::Slot> kept;
    // A count-up paints a new amount in every frame and lets the old one go.
    for (int frame = 0; frame < 10'000; ++frame) {
        kept.push_back(store.store(Pixels(60 + frame % 50, 18 + frame % 7)));
        if (kept.size() > 45) {
            kept.erase(kept.begin());
        }
    }
    EXPECT_EQ(store.pageCount(), 1);
    kept.clear();
    EXPECT_EQ(store.pageCount(), 0);
}

TEST_F(Storing, AFullPageOpensAnother) {
    std::vector<TextureStore::Slot> kept;
    kept.reserve(17);
    for (int i = 0; i < 17; ++i) {
        kept.push_back(store.store(Pixels(250, 250)));
    }
    EXPECT_EQ(store.pageCount(), 2);
    // Drops only the seventeenth Slot, the one that had opened the second page.
    kept.resize(16);
    EXPECT_EQ(store.pageCount(), 1);
}

} // namespace
} // namespace quellory
