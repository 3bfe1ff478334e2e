#include "support/BonusFixture.h"

namespace quellory {
namespace {

using testing::Contains;
using testing::ElementsAre;
using testing::IsEmpty;
using testing::Not;

constexpr std::array SHIELDS{20, 6, 15, 4, 80, 10, 50, 12, 25, 5, 30, 8};
constexpr std::array STONES{10, 20, 10, 5, 20, 5, 5, 10, 25, 10, 5, 80, 20, 1, 60, 15, 5, 10, 50, 30, 100};

class TileBonusTest : public BonusFixture {
protected:
    /// "zeusMini5 80x" for each lit tile.
    std::vector<std::string> litTiles(const std::string& family, std::size_t count) {
        std::vector<std::string> lit;
        for (std::size_t number = 1; number <= count; ++number) {
            const std::string tile = family + std::to_string(number);
            if (game.get(tile).frame() == 2) {
                lit.push_back(tile + " " + game.text(tile + ".tileLabel"));
            }
        }
        return lit;
    }

    template <std::size_t COUNT>
    void expectTilePays(const std::string& family, const std::array<int, COUNT>& table, std::size_t index) {
        EXPECT_THAT(litTiles(family, COUNT),
                    ElementsAre(family + std::to_string(index + 1) + " " + std::to_string(table[index]) + "x"));
        expectPrize(table[index]);
    }

    void declineFor(std::size_t stone) {
        waitFor("declineBtn");
        game.loadDice(std::vector(DRAWS_OF_A_TRY, drawOf(stone - 1, STONES.size())));
        ASSERT_TRUE(game.tap("declineBtn"));
    }
};

TEST_F(TileBonusTest, EveryShieldPaysWhatItShows) {
    for (std::size_t draw = 0; draw < SHIELDS.size(); ++draw) {
        open("game7");
        trigger();
        playToPrize(drawOf(draw, SHIELDS.size()));
        EXPECT_TRUE(game.showing("wheelBonusPopZeus"));
        expectTilePays("zeusMini", SHIELDS, (draw + 2) % SHIELDS.size());
    }
}

TEST_F(TileBonusTest, EveryStonePaysWhatItShows) {
    for (std::size_t stone = 0; stone < STONES.size(); ++stone) {
        open("game22");
        trigger();
        playToPrize(drawOf(stone, STONES.size()));
        expectTilePays("pharaoh", STONES, stone);
    }
}

TEST_F(TileBonusTest, ZeusRunsOnceAndSlowsDown) {
    open("game7");
    trigger();
    waitFor("zeusMiniGame");
    EXPECT_THAT(litTiles("zeusMini", SHIELDS.size()), IsEmpty());
    game.events();
    startGame(0);
    EXPECT_FALSE(game.tap("spinBtn"));

    // 73 steps take 3.358 s, and the pause two more.
    game.wait(5300ms);
    EXPECT_FALSE(game.showing("multiplierText"));
    game.wait(100ms);
    EXPECT_TRUE(game.showing("multiplierText"));
    EXPECT_THAT(game.events("sound"), Contains("zeusMiniSound").Times(2));
    EXPECT_THAT(shell.takeCalls(), Not(Contains("hideBanner")));
}

TEST_F(TileBonusTest, ThePharaohsThirdTryStandsWhateverWasGivenUp) {
    open("game22");
    trigger();
    EXPECT_THAT(shell.takeCalls(), Not(Contains("hideBanner")));
    waitFor("pharaohMiniGame");
    EXPECT_THAT(shell.takeCalls(), ElementsAre("hideBanner"));
    EXPECT_EQ(game.text("tryLeft"), "3");
    EXPECT_FALSE(game.showing("acceptBtn") || game.showing("declineBtn"));

    startGame(drawOf(20, STONES.size()));
    EXPECT_EQ(game.text("tryLeft"), "2");
    waitFor("acceptBtn");
    EXPECT_EQ(game.text("acceptText"), "TAKE 100x");
    declineFor(12);
    declineFor(14);
    EXPECT_EQ(game.text("tryLeft"), "0");
    EXPECT_FALSE(game.tap("spinBtn"));
    waitFor("multiplierText");
    EXPECT_FALSE(game.showing("acceptBtn") || game.showing("declineBtn"));

    expectPrize(1);
    EXPECT_THAT(shell.takeCalls(), ElementsAre("unHideBanner"));
}

} // namespace
} // namespace quellory
