/*
 * Counts payouts into a profile backed by a memory store while harness time passes, and compares
 * the balances left behind. An amount is handed over with add and takes effect with start. The
 * callback notes the stored score at each call, so single steps can be checked as well as the sum.
 */
#include "common/PayoutCountUp.h"

#include "harness/Harness.h"
#include "host/store/MemoryStore.h"

#include <gmock/gmock.h>

namespace quellory {
namespace {

using testing::ElementsAre;

class Payout : public testing::Test {
protected:
    void begin(Credits amount) {
        // From zero, the final balance is the amount paid.
        profile.score.save(0);
        countUp.add(amount);
        countUp.start();
    }

    Credits countToTheEnd() {
        EXPECT_TRUE(game.waitUntil([&] { return !countUp.running(); }));
        return profile.balance();
    }

    Harness game;
    MemoryStore store;
    Profile profile{store};
    std::vector<std::int64_t> saved;
    PayoutCountUp countUp{game.stage().root(), profile, 50,
                          [this] { saved.push_back(std::get<std::int64_t>(store.flushed().at("score"))); }};
};

TEST_F(Payout, SlowsDownSavesEveryStepAndRoundsTheLastOneUp) {
    begin(605);
    countToTheEnd();
    EXPECT_THAT(saved, ElementsAre(250, 350, 450, 550, 600, 650));
}

TEST_F(Payout, AnAmountThatArrivesMeanwhileJoinsIn) {
    begin(5000);
    game.wait(2 * FRAME_TIME);
    countUp.add(500);
    countUp.start();
    EXPECT_EQ(countToTheEnd(), 5500);
}

TEST_F(Payout, FinishingAtOncePaysWhatCountingWouldHaveAndFallsSilent) {
    for (const Credits amount : {1, 605, 123'456, 99'999'999, 100'000'000, 1'234'567'891}) {
        begin(amount);
        const Credits counted = countToTheEnd();
        game.wait(10s);

        begin(amount);
        game.wait(FRAME_TIME);
        countUp.finishNow();
        EXPECT_EQ(profile.balance(), counted);
        EXPECT_THAT(game.sounds().playing(), testing::IsEmpty());
    }
    // The largest amount ends in 807, so rounding it up to a multiple of 50 would leave the range.
    begin(Credits::most());
    countUp.finishNow();
    EXPECT_EQ(profile.balance(), Credits::most());
}

} // namespace

} // namespace quellory
