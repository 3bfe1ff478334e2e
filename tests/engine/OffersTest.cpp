/*
 * Makes level-ups, box picks, tournament prizes and the boost offer fall due, then checks when
 * they open, how they stack and what they pay. Each test prepares the profile and shell state
 * first, then spins and lets the machine come to rest, since offers hold back while a win is
 * counted. The calls noted by the shell show which videos and ads were asked for.
 */
#include "engine/EngineFixture.h"

#include <map>

namespace quellory {
namespace {

using testing::ElementsAre;
using testing::IsEmpty;

class OffersTest : public EngineFixture {
protected:
    void makeEveryOfferDue() {
        // This opens a new machine, so it must come before the award, which goes to the tournament
        // of the machine then open.
        openOnePointShortOf(12);
        // The next spin is the 25th, which brings the box pick. Every other field of the state
        // returns to its default.
        shell.state = {.totalSpins = 24};
        machine->tournament().award(5'000, 3);
    }

    /// Reads the digits of the level-up pop-up as a player would, from left to right.
    std::string digitsIn(std::string_view holder) {
        // The map sorts by x, so the order of the children doesn't matter. Frame 1 shows 0 and
        // frame 10 shows 9.
        std::map<double, char> byPlace;
        for (const auto& digit : game.get(holder).children()) {
            if (digit->visible) {
                byPlace[digit->x] = static_cast<char>('0' + digit->frame() - 1);
            }
        }
        std::string text;
        for (const auto& [x, digit] : byPlace) {
            text += digit;
        }
        return text;
    }
};

TEST_F(OffersTest, OffersWaitForTheCountUpAndStackInTheirOrder) {
    makeEveryOfferDue();
    startSpin(PAYS_150);
    // The reels have stopped, but the 150 is still being counted.
    game.wait(SPIN_TIME + 10 * FRAME_TIME);
    EXPECT_THAT(popUps(), IsEmpty());
    waitForRest();
    EXPECT_THAT(popUps(), ElementsAre("levelUpMsg", "miniGame", "tournyWon", "level2xPopUp"));
    // Pop-ups lower in the stack must not take taps meant for the top one.
    EXPECT_THAT(game.tappable(), testing::Each(testing::HasSubstr("level2xPopUp")));
}

TEST_F(OffersTest, AfterALossTheBoostOfferComesAFrameLaterAndOncePerRun) {
    makeEveryOfferDue();
    spinTo(NO_WIN);
    EXPECT_THAT(popUps(), ElementsAre("levelUpMsg", "miniGame", "tournyWon"));
    game.wait(FRAME_TIME);
    // Asking again while the offer is open must not add a second one.
    machine->openLevelBoost();
    EXPECT_THAT(popUps(), ElementsAre("levelUpMsg", "miniGame", "tournyWon", "level2xPopUp"));
    shell.takeCalls();
    tap("levelWatch");
    EXPECT_THAT(shell.takeCalls(), ElementsAre("video 0 3999"));
    EXPECT_EQ(game.find("level2xPopUp"), nullptr);

    // The new machine shares the shell's state, so the offer already made is not repeated.
    open("game1");
    spinTo(PAYS_50);
    EXPECT_THAT(popUps(), IsEmpty());
}

TEST_F(OffersTest, PointsGoByTheBetAndDoubleUnderTheBoost) {
    shell.profile.score.save(10'000'000);
    std::vector<int> points;
    for (int step = 0; step < 12; ++step) {
        machine->setLevelMultiplier(step == 11 ? 2 : 1);
        // Starting from 0 leaves just this spin's points to read. The last spin gives 24, twice
        // the 12 of the step before.
        shell.profile.diamond.save(0);
        spinTo(NO_WIN);
        points.push_back(shell.profile.diamond.valueOr(0));
        tap("betPlus");
    }
    EXPECT_THAT(points, ElementsAre(1, 2, 3, 4, 5, 6, 7, 8, 9, 11, 12, 24));
}

TEST_F(OffersTest, ANewLevelKeepsTheSparePointsAndShowsOnceTheBarHasFlashed) {
    openOnePointShortOf(2);
    const DisplayObject& mask = game.get("levelMask");
    EXPECT_DOUBLE_EQ(mask.scaleX, 49.0 / 50);
    // Four taps reach the fifth bet, worth 5 points. With the 49 saved that makes 54; level 1
    // takes 50, so 4 are left over.
    tap("betPlus", 4);
    startSpin(NO_WIN);
    EXPECT_EQ(shell.profile.levelNumber.get(), 2);
    EXPECT_EQ(shell.profile.diamond.get(), 4);

    // The profile has moved on since the spin began, while the display keeps the old level until
    // the full bar has flashed.
    game.wait(3500ms - FRAME_TIME);
    EXPECT_EQ(game.text("levelNumberDisplay"), "LEVEL 1");
    EXPECT_EQ(mask.scaleX, 1);
    game.wait(3s + FRAME_TIME);
    EXPECT_EQ(game.text("levelNumberDisplay"), "LEVEL 2");
    EXPECT_DOUBLE_EQ(mask.scaleX, 4.0 / 50);
    EXPECT_EQ(game.get("levelBar").tint.amount, 0);

    collect("levelUpMsg.okBtn");
    spinTo(NO_WIN);
    game.wait(3s);
    // Another 5 points join the 4 left over, and level 2 needs 100.
    EXPECT_DOUBLE_EQ(mask.scaleX, 9.0 / 100);
}

TEST_F(OffersTest, TheLevelUpPopUpPaysWhatItsDigitsShow) {
    struct Case {
        int level;
        std::string levelDigits;
        std::string rewardDigits;
        bool badge;
    };
    // Level 9 is padded to two digits and its reward of 900 to four, while 1,234 needs four and
    // six. Of these levels, 25 alone shows the badge.
    for (const Case& each : std::vector<Case>{{9, "09", "0900", false},
                                              {25, "25", "2500", true},
                                              {30, "30", "3000", false},
                                              {100, "100", "10000", false},
                                              {1234, "1234", "123400", false}}) {
        SCOPED_TRACE(each.level);
        openOnePointShortOf(each.level);
        spinTo(NO_WIN);
        EXPECT_EQ(digitsIn("levelDigits"), each.levelDigits);
        EXPECT_EQ(digitsIn("rewardDigits"), each.rewardDigits);
        EXPECT_EQ(game.text("winCredit"), std::to_string(each.level) + "00 Credits");
        EXPECT_EQ(game.showing("newMachineMc"), each.badge);
        sounds();
        EXPECT_EQ(collect("levelUpMsg.okBtn"), each.level * 100);
        EXPECT_THAT(sounds(), IsEmpty());
        EXPECT_THAT(popUps(), IsEmpty());
    }
}

TEST_F(OffersTest, TheLevelRewardIsPaidPlainWhenThereIsNoVideo) {
    for (const bool videoReady : {true, false}) {
        shell.videoReady = videoReady;
        openOnePointShortOf(12);
        spinTo(NO_WIN);
        // What a video earns comes from the shell.
        EXPECT_EQ(collect("levelWatchBtn"), videoReady ? 0 : 1200);
        // The request names the plain reward, 12 times 100, and its double. It is made even when
        // no video is ready.
        EXPECT_THAT(shell.takeCalls(), ElementsAre("video 1200 2400"));
        EXPECT_THAT(popUps(), IsEmpty());
    }
}

TEST_F(OffersTest, EveryTwentyFifthSpinEndsWithABoxPickBetweenItsAds) {
    for (const auto& [draw, multiplier] : {std::pair{0.0, 2}, {0.99, 20}}) {
        // For a multiplier of 2 this is 48: the first spin makes 49 and opens nothing, the second
        // makes 50 and brings the boxes.
        shell.state.totalSpins = 25 * multiplier - 2;
        spinTo(NO_WIN);
        EXPECT_THAT(popUps(), IsEmpty());
        spinTo(NO_WIN);
        EXPECT_THAT(shell.takeCalls(), ElementsAre("adForMini false"));

        game.loadDice({draw});
        tap("box6");
        EXPECT_THAT(popUps(), ElementsAre("congratsPageMc"));
        EXPECT_EQ(game.text("multiVal"), std::to_string(multiplier) + "x");
        tap("thankYou");
        EXPECT_THAT(shell.takeCalls(), ElementsAre("adForMini true"));
        // The multiplier outlasts the pop-up and applies to the next spin: 20 turns a win of 50
        // into 1,000.
        EXPECT_EQ(spinTo(PAYS_50), 50 * multiplier);
        EXPECT_THAT(popUps(), IsEmpty());
    }
}

} // namespace
} // namespace quellory
