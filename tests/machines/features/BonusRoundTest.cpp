/*
 * Plays the bonus rounds of three machines through the same steps: trigger starts the round,
 * playToPrize brings it to its prize and collect pays it out. The tests check what must hold
 * whatever the round looks like: locked buttons, the sum paid, the advertising calls and leaving
 * halfway.
 */
#include "support/BonusFixture.h"

namespace quellory {
namespace {

using testing::Contains;
using testing::ElementsAre;
using testing::IsEmpty;

struct Round {
    const char* machine;
    /// What the lowest draw wins.
    int multiplier;
};

class BonusRoundTest : public BonusFixture, public testing::WithParamInterface<Round> {
protected:
    BonusRoundTest() { open(GetParam().machine); }

    std::vector<std::string> interstitialCalls() {
        // Takes the shell's calls gathered so far, so each check sees the calls made since the one
        // before.
        std::vector<std::string> calls = shell.takeCalls();
        std::erase_if(calls, [](const std::string& call) { return !call.ends_with("InterAds"); });
        return calls;
    }
};

TEST_P(BonusRoundTest, HoldsTheMachineFromTheTriggerToTheCollect) {
    // Raising the bet first shows that the prize follows the bet paid for the spin and not the
    // lowest one.
    ASSERT_TRUE(game.tap("betPlus"));
    const Credits paid = machine->betMoney();
    trigger();
    game.wait(1s);
    for (const char* button : {"betPlus", "betMinus", "betMax_btn", "spin_btn"}) {
        EXPECT_FALSE(game.tap(button)) << button;
    }
    playToPrize(0);
    expectPrize(GetParam().multiplier, paid);

    EXPECT_FALSE(game.showing("spinBtn"));
    EXPECT_TRUE(game.showing("doubleBtn"));
    EXPECT_TRUE(game.tap("betPlus"));
}

TEST_P(BonusRoundTest, PaysTheLineThePrizeAndACreditEachWholeAndDoublesOnlyTheLine) {
    constexpr Credits gift = 77'777;
    shell.state.doubleTimerActive = true;
    trigger(5, 1);
    playToPrize(0);
    machine->addOnEnterFrame(gift);
    game.wait(1100ms);
    ASSERT_FALSE(machine->atRest());
    collect();

    // The line pays half a bet, which the timer doubles to a whole BET. That cancels the stake,
    // leaving BALANCE + gift + prize.
    const Credits doubledHalfBet = BET;
    EXPECT_EQ(balance(), BALANCE - BET + doubledHalfBet + gift + BET * GetParam().multiplier);
}

TEST_P(BonusRoundTest, PreloadsAnAdAtOddTriggersAndShowsItAtEvenCollects) {
    for (int pair = 0; pair < 2; ++pair) {
        trigger();
        EXPECT_THAT(interstitialCalls(), ElementsAre("loadInterAds"));
        playToPrize(0);
        collect();
        trigger();
        playToPrize(0);
        // Covers the first collect as well as the second trigger: neither may load or show an ad.
        EXPECT_THAT(interstitialCalls(), IsEmpty());
        collect();
        EXPECT_THAT(interstitialCalls(), ElementsAre("showInterAds"));
    }
}

TEST_P(BonusRoundTest, CanBeLeftMidGameWhichForfeitsThePrizeAndEndsEverything) {
    trigger();
    startGame(0);
    game.wait(1s);
    ASSERT_TRUE(game.tap("lobbyBtn"));
    EXPECT_THAT(shell.takeCalls(), Contains("openLobby"));
    machine->playOut();
    machine.remove();
    // Drops the sounds made so far, so that any sound found after the wait comes from something
    // still running.
    game.events();
    game.wait(10s);

    EXPECT_THAT(game.events("sound"), IsEmpty());
    EXPECT_EQ(balance(), BALANCE - BET);
}

INSTANTIATE_TEST_SUITE_P(Kinds, BonusRoundTest,
                         testing::Values(Round{"game18", 50}, Round{"game7", 15}, Round{"game22", 10}),
                         [](const auto& round) { return round.param.machine; });

} // namespace
} // namespace quellory
