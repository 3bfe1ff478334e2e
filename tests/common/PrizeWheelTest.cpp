/*
 * Spins a wheel of two unequal segments with loaded dice and restarts its lights midway, then
 * reads rotations, reported segments and alphas after fixed waits.
 */
#include "common/PrizeWheel.h"

#include "harness/Harness.h"

#include <gmock/gmock.h>

namespace quellory {
namespace {

class PrizeWheelTest : public testing::Test {
protected:
    Harness game;
    PrizeWheel& wheel =
        game.stage().root().add<PrizeWheel>(std::vector<PrizeWheel::Segment>{{30, "low"}, {330, "high"}});
};

TEST_F(PrizeWheelTest, ALaterSpinTurnsClockwiseFromWhereTheLastOneRested) {
    std::vector<std::size_t> stops;
    const auto spin = [&](double draw) {
        game.loadDice({draw});
        wheel.spinTheWheel("wheelSound", [&](std::size_t segment) { stops.push_back(segment); });
    };
    spin(0.999);
    game.wait(7s);
    spin(0);
    // The first rest is held as -30. Going on to 1470, four turns plus 30, makes the second spin
    // 1500 degrees forward.
    EXPECT_EQ(game.get("wheel").rotation, -30);
    game.wait(7s);
    EXPECT_EQ(game.get("wheel").rotation, 1440 + 30);
    EXPECT_THAT(stops, testing::ElementsAre(1, 0));
}

TEST_F(PrizeWheelTest, RestartedLightsRunOneChaseThatSparesTheSixth) {
    wheel.startLights();
    game.wait(600ms);
    // This comes 600 ms into the first chase, which must not go on beside the new one.
    wheel.startLights();
    game.wait(3s + 500ms);
    std::vector<double> alphas;
    for (int light = 1; light <= 6; ++light) {
        alphas.push_back(wheel.child("insideLight", light).alpha);
    }
    EXPECT_THAT(alphas, testing::ElementsAre(0, 0, 1, 1, 1, 1));
}

} // namespace
} // namespace quellory
