#include "support/MachineFixture.h"

namespace quellory {
namespace {

constexpr double SNOWFLAKE = 5;
constexpr double GAP = 1.5;

class ReelFreezeTest : public MachineFixture {
protected:
    ReelFreezeTest() { open("game13"); }

    /// The numbers of the reels for which something holds, such as "13".
    std::string reelsWhere(const std::function<bool(const Reel&)>& holds) {
        std::string numbers;
        for (const Reel& reel : machine->reels()) {
            numbers += holds(reel) ? std::to_string(reel.number) : "";
        }
        return numbers;
    }

    std::string iced() {
        return reelsWhere([this](const Reel& reel) { return game.showing("freeze" + std::to_string(reel.number)); });
    }

    /// Starts a spin, and tells which reels stand still in it.
    std::string stillDuring(const StopIndexes& stops) {
        const auto stripY = [this](int number) { return machine->child("strip", number).y; };
        const std::array rested{stripY(1), stripY(2), stripY(3)};
        startSpin(stops);
        game.wait(700ms);
        return reelsWhere([&](const Reel& reel) { return stripY(reel.number) == rested.at(reel.number - 1); });
    }
};

TEST_F(ReelFreezeTest, AFrozenWildSitsOutOneSpinAndPaysInIt) {
    EXPECT_EQ(spinTo({SNOWFLAKE, 2, 2}), 20 * 50);
    ASSERT_TRUE(game.tap("betPlus"));

    const Credits before = balance();
    EXPECT_EQ(stillDuring({GAP, 3, 3}), "1");
    EXPECT_EQ(iced(), "1");
    EXPECT_EQ(game.get("strip1").alpha, 1);
    waitForRest();
    EXPECT_EQ(balance(), before - 100 + 1000);

    EXPECT_EQ(stillDuring({GAP, GAP, GAP}), "");
    EXPECT_EQ(iced(), "");
}

TEST_F(ReelFreezeTest, EverySnowflakeFreezesUnlessTheLineIsAllWilds) {
    struct Case {
        StopIndexes stops;
        const char* iced;
        const char* held;
    };
    const Case cases[] = {
        {{SNOWFLAKE, GAP, SNOWFLAKE}, "13", "13"},   {{0, SNOWFLAKE, GAP}, "2", "2"},
        {{SNOWFLAKE, SNOWFLAKE, 0}, "12", ""},       {{0, 0, SNOWFLAKE}, "", ""},
        {{SNOWFLAKE, SNOWFLAKE, SNOWFLAKE}, "", ""},
    };
    for (const Case& each : cases) {
        SCOPED_TRACE(testing::PrintToString(each.stops));
        open("game13");
        spinTo(each.stops);
        EXPECT_EQ(iced(), each.iced);
        EXPECT_EQ(stillDuring({GAP, GAP, GAP}), each.held);
        EXPECT_EQ(iced(), each.held);
    }
}

TEST_F(ReelFreezeTest, AFrozenThirdReelNeitherRespinsNorBounces) {
    spinTo({GAP, GAP, SNOWFLAKE});
    startSpin({1, 4, GAP});
    game.wait(SPIN_TIME - 100ms);
    EXPECT_NE(game.text("winnerPaid"), "0");
    waitForRest();
    EXPECT_EQ(game.text("winnerPaid"), "1500");
}

TEST_F(ReelFreezeTest, TwoFrozenReelsRespinTheThird) {
    spinTo({SNOWFLAKE, SNOWFLAKE, GAP});
    startSpin({GAP, GAP, SNOWFLAKE});
    game.wait(SPIN_TIME);
    EXPECT_EQ(game.get("thirdReelAnimation").alpha, 1);
    waitForRest();
    EXPECT_EQ(game.text("winnerPaid"), "7500");
    EXPECT_EQ(stillDuring({GAP, GAP, GAP}), "");
}

TEST_F(ReelFreezeTest, TheLitSpinButtonStartsNoSecondSpin) {
    startSpin({GAP, GAP, GAP});
    game.wait(1s);
    EXPECT_TRUE(game.tap("spin_btn"));
    game.wait(SPIN_TIME - 900ms);
    EXPECT_TRUE(machine->atRest());
    EXPECT_EQ(balance(), BALANCE - 50);
}

} // namespace
} // namespace quellory
