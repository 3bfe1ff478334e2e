#include "shell/ShellTest.h"

#include <cmath>

namespace quellory {
namespace {

using Bonuses = ShellTest;

std::string labelUnderPointer(Harness& game) {
    const Point pointer = Harness::centreOf(game.get("dailySpin.pointer"));
    const DisplayObject& wheel = game.get("dailySpin.wheel");
    for (const auto& each : wheel.children()) {
        if (auto* label = dynamic_cast<TextField*>(each->find("prizeLabel"))) {
            const Point centre = Harness::centreOf(*label);
            if (std::abs(centre.x - pointer.x) < 1 && centre.y < wheel.toStage().ty) {
                return label->text();
            }
        }
    }
    return "nothing";
}

TEST(DailyWheel, PaysThePrizeThatStopsUnderThePointer) {
    const std::pair<std::string, Credits> prizes[] = {{"10,000", 10'000}, {"3,000", 3'000},   {"1,000", 1'000},
                                                      {"50,000", 50'000}, {"12,000", 12'000}, {"20,000", 20'000},
                                                      {"7,000", 7'000},   {"3,000", 3'000},   {"25,000", 25'000},
                                                      {"2,000", 2'000},   {"5,000", 5'000},   {"4,000", 4'000}};
    double segment = 0.5;
    for (const auto& [label, credits] : prizes) {
        ReturningPlayer player;
        Harness& game = player.game;
        game.moveClock(24h);
        player.enterLobby();
        game.loadDice({segment++ / 12});
        player.tap("bonusSpinBtn");
        game.wait(7s - FRAME_TIME);
        EXPECT_THAT(game.tappable(), IsEmpty());
        game.wait(FRAME_TIME);
        EXPECT_EQ(labelUnderPointer(game), label);
        EXPECT_EQ(game.text("dailySpin.winningText"), label);
        EXPECT_THAT(game.sounds().playing(), ElementsAre("afterWheel"));

        player.tap("dailySpin.collectBtn");
        game.wait(2s);
        EXPECT_EQ(player.profile.balance(), credits + 10'000);
        EXPECT_THAT(game.events("notification"), ElementsAre("schedule 1234"));
    }
}

TEST(DailyWheel, ShowsAfterAWholeDayAndCountsTheStreak) {
    struct Case {
        std::chrono::hours away;
        int streakBefore;
        bool shows;
        int streakAfter;
    };
    for (const Case& each :
         {Case{-30h, 2, false, 2}, {23h, 2, false, 2}, {24h, 2, true, 3}, {47h, 5, true, 1}, {48h, 2, true, 1}}) {
        SCOPED_TRACE(each.away.count());
        ReturningPlayer player;
        player.profile.consecutiveDays.save(each.streakBefore);
        player.game.moveClock(each.away);
        player.game.start();
        EXPECT_EQ(player.game.showing("dailySpin"), each.shows);
        EXPECT_EQ(player.profile.consecutiveDays.get(), each.streakAfter);
        EXPECT_EQ(player.profile.bonusOldDate.get() == player.game.stage().now(), each.shows);
    }
}

TEST_F(Bonuses, TheHourlyBonusPaysAfterItsCoinAndComesBackWithinTheHour) {
    game.moveClock(45s - SPLASH_TIME);
    enterLobby();
    tap("hourlyBonusMc.collectBtn");
    EXPECT_FALSE(game.showing("hourlyBonusMc"));
    game.wait(1s - FRAME_TIME);
    EXPECT_EQ(profile.balance(), 10'000);
    game.wait(FRAME_TIME);
    EXPECT_EQ(game.text("bonusTimeLeft"), "59 : 14");
    game.wait(5 * FRAME_TIME);
    EXPECT_EQ(game.text("totalCredits"), "10,500");
    EXPECT_FALSE(game.tap("hourlyBonusMc.collectBtn"));

    game.moveClock(59min + 12s);
    game.wait(1s);
    EXPECT_EQ(game.text("bonusTimeLeft"), "00 : 01");
    game.wait(1s);
    tap("hourlyBonusMc.collectBtn");
    game.wait(2s);
    EXPECT_EQ(profile.balance(), 11'000);
}

TEST_F(Bonuses, AReminderCancelsBothAndTheSwitchStopsNewOnes) {
    enterLobby();
    tap("hourlyBonusMc.collectBtn");
    game.moveClock(1h);
    game.wait(2s);
    EXPECT_THAT(game.events("notification"), ElementsAre("schedule 4321", "due 4321", "cancel 1234", "cancel 4321"));

    profile.notificationStatus.save("off");
    tap("hourlyBonusMc.collectBtn");
    EXPECT_THAT(game.events("notification"), IsEmpty());
}

TEST_F(Bonuses, OnlyAFinishedVideoBreaksThePiggy) {
    profile.piggyAmount.save(1'234);
    enterLobby();
    tap("piggyBtn");
    EXPECT_EQ(game.text("piggyMc.winningText"), "1,234");
    tap("breakBtn");
    skipVideo();
    EXPECT_EQ(profile.piggyAmount.get(), Credits(1'234));

    tap("breakBtn");
    watchVideo();
    EXPECT_EQ(profile.piggyAmount.get(), Credits(0));
    EXPECT_EQ(game.find("piggyMc"), nullptr);
    game.wait(1s);
    EXPECT_EQ(game.text("totalCredits"), "11,250");
    EXPECT_THAT(game.events("sound"), Contains("bankBreak"));
}

TEST(LobbyPayout, ReachesTheBalanceOnceWhenTheLobbyIsLeftOrTheAppQuits) {
    const Duration whileFlying = 500ms;
    const Duration whileCounting = 1s + FRAME_TIME;
    for (const Duration delay : {whileFlying, whileCounting}) {
        for (const std::string exit : {"doublePantherMachineBtn", "blackJackBtn", "quit"}) {
            SCOPED_TRACE(exit);
            ReturningPlayer player;
            player.enterLobby();
            player.tap("hourlyBonusMc.collectBtn");
            player.game.wait(delay);
            ASSERT_LT(player.profile.balance(), 10'500);
            if (exit == "quit") {
                player.game.quit();
            } else {
                player.tap(exit);
                EXPECT_EQ(player.game.text("totalCredits"), "10,500");
                EXPECT_EQ(player.game.find("coin"), nullptr);
                EXPECT_THAT(player.game.sounds().playing(), IsEmpty());
                player.game.wait(3s);
            }
            EXPECT_EQ(player.profile.balance(), 10'500);
        }
    }
}

} // namespace
} // namespace quellory
