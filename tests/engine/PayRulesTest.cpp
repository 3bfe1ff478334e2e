/*
 * Checks the pay rules without running a machine. Stop positions become the symbols on the line,
 * and evaluate turns these into a factor, a light and the reels that pulse. The same kind of line
 * goes to startsThirdSpin to see which pairs bring the respin. A stop halfway between two whole
 * positions, such as 2.5, stands for a blank.
 */
#include "engine/reference/ReferenceMachines.h"
#include "support/MachineFixture.h"

namespace quellory {
namespace {

using Pulsing = std::array<bool, REEL_COUNT>;
constexpr Pulsing ALL{true, true, true};

// One expected result. The defaults suit a plain win, with white light and all reels pulsing, so
// the tables spell out just the differences.
struct PaidLine {
    StopIndexes stops;
    double factor;
    Light light = Light::white;
    Pulsing pulsing = ALL;
};

void expectPays(const MachineDefinition& machine, const std::vector<PaidLine>& lines) {
    for (const PaidLine& each : lines) {
        SCOPED_TRACE(testing::PrintToString(each.stops));
        const Outcome outcome = evaluate(machine, stopsAt(each.stops));
        EXPECT_EQ(outcome.pay.factor(), each.factor);
        EXPECT_EQ(outcome.light, each.light);
        // A line that pays nothing must pulse no reel, whatever its entry holds.
        EXPECT_EQ(outcome.shouldAnimate, each.factor > 0 ? each.pulsing : Pulsing{});
    }
}

TEST(PayRules, APatternNeedsAReelOfItsOwnForEachSlotInAnyOrder) {
    // In {1, 5, 1} one 1 fills the choice, the other the fixed slot, and the 5 is the free one.
    // {1, 5, BLANK} fails because a single 1 can't fill two slots, and {2, 2, 2} because no reel
    // has the 1.
    const Pattern pattern = line(anyOf(1, 2), 1, anything);
    EXPECT_TRUE(pattern.matches({1, 2, BLANK}));
    EXPECT_TRUE(pattern.matches({5, 2, 1}));
    EXPECT_TRUE(pattern.matches({1, 5, 1}));
    EXPECT_FALSE(pattern.matches({1, 5, BLANK}));
    EXPECT_FALSE(pattern.matches({2, 2, 2}));
}

TEST(PayRules, TheFirstMatchingRuleDecidesAndABlankIsNoSymbol) {
    // Three stops at 2.5 give three blanks, which are alike but pay nothing. Where a single reel
    // earns the pay, as in {5, 2, 0.5}, it pulses alone.
    expectPays(game1(), {
                            {{2, 7, 2}, 40, Light::red},
                            {{0, 0, 0}, 350, Light::violet},
                            {{0, 2, 0}, 360, Light::green},
                            {{4, 0, 9}, 24, Light::cyan},
                            {{5, 0, 5}, 6},
                            {{0, 1, 10}, 18, Light::cyan},
                            {{0, 1, 4}, 3, Light::cyan},
                            {{1, 3, 4}, 1},
                            {{0, 5, 3}, 3, Light::white, {true, true, false}},
                            {{5, 1.5, 5}, 2, Light::white, {true, false, true}},
                            {{5, 2, 0.5}, 1, Light::white, {true, false, false}},
                            {{0, 0.5, 0}, 0},
                            {{0, 2, 3}, 0},
                            {{2, 2, 3}, 0},
                            {{2.5, 2.5, 2.5}, 0},
                        });
}

TEST(PayRules, AMachineWithoutAWildPaysHalfABetExactly) {
    expectPays(game4(), {
                            {{0, 0, 0}, 400, Light::violet},
                            {{1, 6, 9}, 3, Light::yellow},
                            {{1, 7, 8}, 1},
                            {{5, 5, 1}, 1, Light::white, {true, true, false}},
                            {{0, 5, 0}, 0.5, Light::white, {false, true, false}},
                            {{0, 2, 2}, 0},
                        });
    // Half of 50 is 25, so the factor must keep its fraction.
    EXPECT_EQ(pays(0.5).forBet(50), 25);
    // This product is too large for a signed 32-bit integer.
    EXPECT_EQ(pays(400).forBet(10'000'000), 4'000'000'000);
}

TEST(PayRules, OnlyAPromisingPairOfSymbolsStartsTheRespin) {
    const auto starts = [](const MachineDefinition& machine, double first, double second) {
        // The third stop stays at 4 throughout, so differing answers come from the first two reels
        // or the machine.
        return startsThirdSpin(machine, stopsAt({first, second, 4}));
    };
    for (const auto& [first, second] : {std::pair{4, 4}, {4, 9}, {0, 0}, {0, 2}, {7, 0}, {5, 5}}) {
        EXPECT_TRUE(starts(game1(), first, second)) << first << ", " << second;
    }
    // Two blanks are no pair, and one symbol isn't as good as another beside 0: {7, 0} starts the
    // respin, {5, 0} doesn't.
    for (const auto& [first, second] : {std::pair{0.0, 3.0}, {5, 0}, {1, 3}, {2.5, 2.5}, {0, 0.5}}) {
        EXPECT_FALSE(starts(game1(), first, second)) << first << ", " << second;
    }
    EXPECT_TRUE(starts(game4(), 2, 2));
    // The stops 0 and 2 start the respin on game1 but not here, so the answer depends on the
    // machine's own rules.
    EXPECT_FALSE(starts(game4(), 0, 2));
    EXPECT_FALSE(starts(game4(), 1, 1));
}

} // namespace
} // namespace quellory
