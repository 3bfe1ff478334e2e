/*
 * Plays machines by name and compares what they pay, sound and show with what the reels say or the
 * test spells out. The tests fix the stops or let the reels fall freely, then read the credits
 * won, the recorded sounds and the scene. The first two also need the moment of evaluation, so
 * they hang a callback on a probe's onEvaluated after opening the machine and before spinning.
 */
#include "support/ProbedMachineFixture.h"

namespace quellory {
namespace {

using testing::ElementsAre;

using MachinesTest = ProbedMachineFixture;

TEST_F(MachinesTest, EveryMachineOpensAndPaysWhatItsReelsShow) {
    constexpr int spins = 500;
    for (const MachineEntry& entry : machineUnlockTable()) {
        SCOPED_TRACE(entry.name);
        openProbed(entry.name);
        EXPECT_EQ(machine->name, entry.name);

        // A crazy re-spin shows several lines for one bet.
        Credits shown;
        after->onEvaluated = [&](const SpinResult& /*result*/) {
            const PayTable& table = machine->cabinet().definition.payTable;
            const Line line = drawnLine();
            // The first rule that matches claims the line, so the order of the pay table counts. A
            // line that no rule matches adds nothing to shown.
            const auto rule =
                std::ranges::find_if(table, [&](const PayRule& one) { return one.pattern.matches(line); });
            if (rule != table.end()) {
                shown += rule->pay.isJackpot ? Credits(10'000'000) : rule->pay.forBet(machine->betMoney());
            }
        };
        int wins = 0;
        for (int spin = 0; spin < spins; ++spin) {
            shown = 0;
            const Credits won = quickSpin();
            const std::string medallion = game.find("strip4") != nullptr ? drawnOnPayLine(4) : "";
            // The fourth strip, where a machine has one, carries a factor in its symbol's name:
            // times3 loses its first five letters and leaves 3. Without that strip, or with an
            // empty name, the factor is 1.
            const int times = medallion.empty() ? 1 : std::stoi(medallion.substr(std::string_view("times").size()));
            ASSERT_EQ(won, shown * times) << "spin " << spin << " on " << testing::PrintToString(restingStops());
            wins += won > 0;
        }
        // More than 25 of the 500 spins must win, or comparing zero with zero could pass for a
        // working machine.
        EXPECT_GT(wins, spins / 20);
    }
}

TEST_F(MachinesTest, StopSoundsFollowEachMachinesOwnRule) {
    struct Case {
        const char* machine;
        StopIndexes stops;
        /// In order: B for the big stop sound, p for the plain one, r for a re-spin.
        const char* heard;
    };
    const Case cases[] = {
        {"game18", {1, 3, 10}, "ppB"},   {"game18", {3, 8, 10}, "ppp"},   {"game18", {0, 4, 10}, "Bpp"},
        {"game18", {0, 4.5, 10}, "BpB"}, {"game18", {2, 7, 10}, "pprB"},  {"game18", {0, 0, 0}, "BBB"},
        {"game18", {1, 3, 8}, "ppp"},    {"game21", {1, 3, 10}, "ppB"},   {"game15", {3, 3, 10}, "ppp"},
        {"game15", {7, 7, 10}, "pprB"},  {"game14", {10, 10, 10}, "pBp"}, {"game10", {0, 9, 9}, "BpB"},
        {"game7", {8, 0, 8}, "pBB"},     {"game22", {0, 8, 8}, "BpB"},    {"game17", {0, 6, 6}, "BBB"},
        {"game20", {7, 3, 0}, "BpB"},    {"game9", {11, 0, 11}, "pBB"},   {"game16", {4, 4, 4}, "pBp"},
        {"game16", {9, 9, 0}, "pBB"},    {"game6", {1, 4, 9}, "ppB"},     {"game6", {1, 2, 9}, "ppp"},
        {"game6", {11, 2, 0}, "Bprp"},   {"game6", {2, 9, 0}, "pBrp"},    {"game11", {3, 5, 1}, "pp"},
        {"game11", {0, 9, 0}, "ppp"},    {"game11", {0, 3, 0}, "pprp"},   {"game13", {0, 2, 0}, "ppp"},
        {"game4", {0, 2, 0}, "ppp"},
    };
    for (const Case& each : cases) {
        openProbed(each.machine);
        bool evaluated = false;
        before->onEvaluated = [&](const SpinResult& /*result*/) { evaluated = true; };
        startSpin(each.stops);
        // The wait ends at the evaluation, so the string covers the sounds up to there: game11 on
        // {3, 5, 1} gives just pp.
        ASSERT_TRUE(game.waitUntil([&] { return evaluated; }));

        std::string heard;
        for (const std::string& sound : game.events("sound")) {
            // Sounds with other names add nothing, which leaves the order of stops and re-spins:
            // two plain stops, a re-spin and a big stop read pprB.
            heard += sound == "bigWinStop" ? "B" : sound == "reelStopSound" ? "p" : "";
            heard += sound.starts_with("thirdReelSound") ? "r" : "";
        }
        EXPECT_EQ(heard, each.heard) << each.machine << " " << testing::PrintToString(each.stops);
    }
}

TEST_F(MachinesTest, Game16sSpinSoundsTakeTurnsFromTheFirstAtEveryVisit) {
    std::vector<std::string> heard;
    // Four spins show the turn wrapping from the third sound to the first. The single spin after
    // reopening must start at V1 again; a count carried over from the first visit would give V2.
    for (const int spins : {4, 1}) {
        open("game16");
        for (int spin = 0; spin < spins; ++spin) {
            spinTo({1.5, 1.5, 1.5});
            heard.push_back(game.events("sound").at(0));
        }
    }
    EXPECT_THAT(heard, ElementsAre("spinSoundV1", "spinSoundV2", "spinSoundV3", "spinSoundV1", "spinSoundV1"));
}

TEST_F(MachinesTest, Game9BlinksAGlowAndLeavesTheSymbolInSight) {
    openProbed("game9");
    startSpin({10, 10, 10});
    game.wait(2s);
    EXPECT_GT(game.get("animation1").alpha, 0);
    EXPECT_EQ(game.get("reelWindow1").alpha, 1);
    EXPECT_EQ(drawnLine(), (Line{10, 10, 10}));
    EXPECT_TRUE(game.showing("animation1.winGlow"));
    EXPECT_EQ(game.get("animation1").children().size(), 2U) << "the glow and its sparkles, and no symbol";
}

TEST_F(MachinesTest, Game11PulsesUntilTheNextSpin) {
    open("game11");
    EXPECT_EQ(spinTo({1, 2, 3}), 50);
    game.wait(25s);
    EXPECT_TRUE(game.showing("lightBulb"));
    EXPECT_TRUE(game.showing("colorOver"));
    EXPECT_EQ(game.get("animation2").alpha, 1);

    startSpin({1.5, 1.5, 1.5});
    EXPECT_FALSE(game.showing("lightBulb"));
    EXPECT_FALSE(game.showing("colorOver"));
    EXPECT_EQ(game.get("animation2").alpha, 0);
}

TEST_F(MachinesTest, Game5AloneShowsNoZeroForAnEmptyBalance) {
    for (const auto& [name, shown] : {std::pair{"game5", ""}, {"game2", "0"}}) {
        // One bet of 50 empties this balance, and the stops at 1.5 win nothing back.
        shell.profile.score.save(50);
        open(name);
        spinTo({1.5, 1.5, 1.5});
        EXPECT_EQ(game.text("totalCredits"), shown);
    }
}

} // namespace
} // namespace quellory
