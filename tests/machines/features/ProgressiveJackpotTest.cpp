/*
 * Tests the progressive jackpot that game5 and game17 share through the stored profile. The tests
 * save a pot, let the meter run or win with three rubies on game17, and compare the meter, the
 * stored amount and the credits paid.
 */
#include "support/MachineFixture.h"
#include "support/TemporaryFolder.h"

namespace quellory {
namespace {

constexpr double SEED = 10'000'000;
constexpr StopIndexes RUBIES{0, 0, 0};
/// The meter's ticks before the evaluation of a spin with a re-spin, in credits.
constexpr double GROWTH_DURING_SPIN = 0.75;

class ProgressiveJackpotTest : public MachineFixture {
protected:
    double pot() { return shell.profile.progressive.valueOr(0); }
    std::string meter() { return game.text("progressiveText"); }

    /// Wins the jackpot when it stands at this amount.
    Credits winAt(double amount) {
        open("game17");
        startSpin(RUBIES);
        // Read after the bet is taken, so the difference at the end is the win alone.
        const Credits staked = balance();
        // The meter stands still while a spin is played out.
        shell.profile.progressive.save(amount);
        machine->playOut();
        return balance() - staked;
    }
};

TEST_F(ProgressiveJackpotTest, OnePotGrowsOnBothItsMachinesAndNowhereElse) {
    open("game5");
    EXPECT_EQ(pot(), SEED);
    game.wait(80ms);
    EXPECT_EQ(meter(), "10,000,000.01");
    // The meter gains 0.01 every 70 ms: 9820 ms in all make 140 ticks, or 1.40. The 7020 ms on
    // game17 below add 100 more, while the time on game2 adds none.
    game.wait(9740ms);
    EXPECT_EQ(meter(), "10,000,001.40");

    open("game2");
    game.wait(7s);
    open("game17");
    EXPECT_EQ(meter(), "10000001.4");
    game.wait(7020ms);
    EXPECT_EQ(meter(), "10,000,002.40");
    EXPECT_EQ(pot(), 10'000'002.4);
}

TEST_F(ProgressiveJackpotTest, PaysToTheNearestCreditAndStartsAgain) {
    EXPECT_EQ(winAt(10'000'123.49), 10'000'123);
    EXPECT_EQ(winAt(10'000'123.5), 10'000'124);
    EXPECT_EQ(pot(), SEED);
    open("game5");
    game.wait(80ms);
    EXPECT_EQ(meter(), "10,000,000.01");
}

TEST_F(ProgressiveJackpotTest, ThreeRubiesIgnoreTheBetButTakeTheSpinsFactors) {
    // Makes the next spin the 25th, which brings the mini game whose box gives the factor 4.
    shell.state.totalSpins = 24;
    open("game17");
    spinTo({1.5, 1.5, 1.5});
    game.wait(100ms);
    constexpr double timesFour = 0.15;
    game.loadDice({timesFour});
    ASSERT_TRUE(game.tap("miniGame.box1"));
    ASSERT_TRUE(game.tap("thankYou"));
    ASSERT_TRUE(game.tap("betPlus"));
    shell.state.doubleTimerActive = true;

    // The meter ticks on during the spin and reaches 12'000'000 at the evaluation. With the
    // factors 2 and 4 the win is 96'000'000.
    shell.profile.progressive.save(12'000'000 - GROWTH_DURING_SPIN);
    EXPECT_EQ(spinTo(RUBIES), Credits(12'000'000) * 2 * 4);
    EXPECT_NEAR(pot(), SEED, 1);
}

TEST_F(ProgressiveJackpotTest, NoOtherLineTouchesThePot) {
    shell.profile.progressive.save(12'000'000);
    open("game17");
    EXPECT_EQ(spinTo({0, 6, 0}), 30 * 50);
    open("game5");
    EXPECT_EQ(spinTo({0, 0, 0}), 250 * 50);
    EXPECT_GT(pot(), 12'000'000);
}

TEST_F(ProgressiveJackpotTest, ADamagedPotIsMadeSound) {
    const std::pair<double, const char*> cases[] = {
        {10'000'000.126, "10,000,000.14"}, {-5, "0.01"}, {1e300, "10,000,000,000,000.01"}};
    for (const auto& [stored, shown] : cases) {
        shell.profile.progressive.save(stored);
        open("game17");
        game.wait(80ms);
        EXPECT_EQ(meter(), shown);
    }
}

TEST(StoredJackpot, GrowsOnFromWhereTheLastRunLeftIt) {
    const TemporaryFolder data;
    for (const auto& [name, shown] : {std::pair{"game5", "10,000,000.14"}, {"game17", "10,000,000.28"}}) {
        Harness game({.dataDir = data.path()});
        FakeShell shell{game.stage(), game.store()};
        addMachine(game.stage().root(), shell, *findMachine(name));
        game.wait(1s);
        EXPECT_EQ(game.text("progressiveText"), shown);
        // The shell is destroyed before the harness, so the machine has to leave the stage while
        // its shell still exists.
        game.get(name).remove();
    }
}

} // namespace
} // namespace quellory
