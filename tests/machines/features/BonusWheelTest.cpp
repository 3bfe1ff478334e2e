/*
 * Tests the bonus wheel: where it stops, what it pays, when it appears and what happens to the
 * progressive jackpot. A test picks the segment by the draw it passes to playToPrize, then
 * compares the wheel's angle, the lettering under the pointer and the credits paid. Game5 has a
 * jackpot segment whose prize comes from the stored pot, so its tests also follow that pot from
 * the stop to the collect.
 */
#include "common/CreditsText.h"
#include "support/BonusFixture.h"

#include "common/CreditsText.h"

#include <cmath>
#include <set>

namespace quellory {
namespace {

constexpr std::size_t SEGMENTS = 12;
// Marks the jackpot segment in the lists of multipliers, where 0 cannot be mistaken for a prize.
constexpr int JACKPOT = 0;

class BonusWheelTest : public BonusFixture {
protected:
    /// The lettering that stands straight below the pointer.
    std::string labelUnderPointer() {
        const Point pointer = Harness::centreOf(game.get("spinGame.pointer"));
        const Point axle = game.get("spinGame.wheel").toStage().map(Point{});
        for (const auto& part : game.get("spinGame.wheel").children()) {
            // A part without a label gives a null pointer here and is passed over.
            if (auto* label = dynamic_cast<TextField*>(part->find("prizeLabel"))) {
                const Point place = Harness::centreOf(*label);
                // The places are compared on the stage, so the wheel's rotation is already in
                // them. The label opposite the pointer has nearly the same x; the test against the
                // axle's y rules it out.
                if (std::abs(place.x - pointer.x) < 1 && place.y < axle.y) {
                    return label->text();
                }
            }
        }
        return "nothing";
    }
};

TEST_F(BonusWheelTest, EverySegmentPaysWhatStandsUnderThePointer) {
    struct Wheel {
        const char* machine;
        double firstStopAngle;
        std::array<int, SEGMENTS> multipliers;
    };
    constexpr std::array standard{50, 150, 100, 10, 300, 80, 150, 25, 200, 600, 40, 200};
    for (const Wheel& wheel : {Wheel{"game2", 15, standard},
                               {"game18", 15, standard},
                               {"game21", 15, standard},
                               {"game3", 30, {150, 100, 10, 300, 80, 150, 25, 200, 1000, 40, 200, 50}},
                               {"game5", 15, {50, 150, 100, 10, 300, 80, 150, 25, 200, JACKPOT, 40, 200}},
                               {"game10", 15, {10, 300, 80, 150, 25, 200, 1000, 40, 200, 50, 150, 100}}}) {
        for (std::size_t segment = 0; segment < SEGMENTS; ++segment) {
            SCOPED_TRACE(std::string(wheel.machine) + " segment " + std::to_string(segment));
            // Two turns a visit: one from the wheel's first angle and one from where that rested.
            if (segment % 2 == 0) {
                open(wheel.machine);
            }
            trigger();
            playToPrize(drawOf(segment, SEGMENTS));
            // Four whole turns, the machine's first angle and 30 degrees for each segment: segment
            // 3 of game2 rests at 1440 + 15 + 90 = 1545 and pays 10x. The angle must be the same
            // on the second turn of a visit, so it may not add up from turn to turn.
            EXPECT_DOUBLE_EQ(game.get("spinGame.wheel").rotation,
                             1440 + wheel.firstStopAngle + 30 * static_cast<double>(segment));
            // The jackpot has no fixed multiplier to expect, so just its lettering is checked
            // here.
            if (wheel.multipliers[segment] == JACKPOT) {
                EXPECT_EQ(labelUnderPointer(), "JACKPOT");
            } else {
                EXPECT_EQ(labelUnderPointer(), game.text("multiplierText"));
                expectPrize(wheel.multipliers[segment]);
            }
        }
    }
}

TEST_F(BonusWheelTest, ComesAfterItsMachinesIntroAndTurnsOnce) {
    for (const auto& [name, intro, time] : {std::tuple{"game2", "spinText", 4s},
                                            {"game3", "spinTextMachine3", 4s},
                                            {"game5", "spinTextMachine5", 4s},
                                            {"game10", "spinText", 4s},
                                            {"game18", "spinTextMachine18", 4s},
                                            {"game21", "spinTextMachine21", 6s}}) {
        SCOPED_TRACE(name);
        open(name);
        trigger();
        // Looks 100 ms before the intro should end and, after the next wait, 100 ms past it, which
        // pins the change down to a fifth of a second.
        game.wait(time - 100ms);
        EXPECT_TRUE(game.showing(intro));
        EXPECT_FALSE(game.showing("spinGame"));
        game.wait(200ms);
        EXPECT_FALSE(game.showing(intro));
        EXPECT_TRUE(game.tap("spinBtn"));
        EXPECT_FALSE(game.tap("spinBtn"));
    }
}

TEST_F(BonusWheelTest, ItsLightsRunOnlyWhileItShows) {
    const auto lights = [this] {
        return std::array{game.get("wheelLight").rotation, game.get("roundLight2").alpha, game.get("yellowLight").alpha,
                          game.get("insideLight1").alpha};
    };
    const auto lightsThatMove = [&] {
        const auto before = lights();
        std::set<std::size_t> moved;
        // Compares at every frame, as a light that blinks may be back at its first value when the
        // two seconds are over.
        for (Duration time{}; time < 2s; time += FRAME_TIME) {
            game.wait(FRAME_TIME);
            for (std::size_t light = 0; light < before.size(); ++light) {
                if (lights()[light] != before[light]) {
                    moved.insert(light);
                }
            }
        }
        return moved.size();
    };
    open("game18");
    // The second round shows that the lights start again after having been stopped by a collect.
    for (int round = 1; round <= 2; ++round) {
        trigger();
        playToPrize(0);
        EXPECT_EQ(lightsThatMove(), lights().size());
        collect();
        EXPECT_EQ(lightsThatMove(), 0);
    }
}

TEST_F(BonusWheelTest, OnlyOnGame10TheNextSpinCutsTheFanfareShort) {
    // Segment 0 of game10 and segment 3 of game18 both pay 10x, so the prize is the same and the
    // machine makes the difference.
    for (const auto& [name, tenTimes, playsOn] : {std::tuple{"game10", 0U, false}, {"game18", 3U, true}}) {
        SCOPED_TRACE(name);
        open(name);
        trigger();
        playToPrize(drawOf(tenTimes, SEGMENTS));
        game.wait(500ms);
        collect();
        ASSERT_THAT(game.sounds().playing(), testing::Contains("afterWheel"));
        ASSERT_TRUE(game.tap("spin_btn"));
        EXPECT_THAT(game.sounds().playing(), testing::Contains("afterWheel").Times(playsOn ? 1 : 0));
    }
}

TEST_F(BonusWheelTest, TheJackpotIsFixedAtTheStopAndResetOnlyByItsCollect) {
    constexpr double pot = 10'000'123;
    const auto stored = [this] { return shell.profile.progressive.valueOr(0); };
    const auto stopOn = [this](std::size_t segment) {
        trigger();
        playToPrize(drawOf(segment, SEGMENTS));
    };
    shell.profile.progressive.save(pot);
    open("game5");
    stopOn(9);
    // Opening the machine again before the collect gives the jackpot up. The pot must keep its
    // amount, and the plain prize that follows may not reset it either.
    open("game5");
    stopOn(0);
    collect();
    EXPECT_GT(stored(), pot) << "neither a forfeited jackpot nor a plain prize touches the pot";

    stopOn(9);
    const Credits prize = std::llround(stored());
    EXPECT_EQ(game.text("multiplierText"), "1x");
    EXPECT_EQ(game.text("winningText"), prize.digits());
    // A long wait before the collect: the plate must still show the prize fixed at the stop, and
    // the collect must pay exactly that.
    game.wait(15s);
    EXPECT_EQ(game.text("jackpotText"), withThousands(prize));
    EXPECT_EQ(collect(), prize);
    EXPECT_LT(stored(), pot);
}

TEST_F(BonusWheelTest, ThePlateRestsOnThePrizeThoughThePotGrowsInTheLastFrame) {
    open("game5");
    trigger();
    startGame(drawOf(9, SEGMENTS));
    ASSERT_TRUE(game.waitUntil([this] {
        // Adds a credit at each check until the wheel has stopped, so the pot still changes at the
        // last moment. A plate filled from an older or later pot than the prize would then be off
        // by a credit or more.
        shell.profile.progressive.save(shell.profile.progressive.valueOr(0) + 1);
        return game.showing("multiplierText");
    }));
    game.wait(1s);
    const std::string onPlate = game.text("jackpotText");
    EXPECT_EQ(onPlate, withThousands(collect()));
}

} // namespace
} // namespace quellory
