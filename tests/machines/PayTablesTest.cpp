/*
 * Checks the pay tables by handing stops straight to evaluate, without playing a spin. Chosen
 * lines are put into words by inWords and compared with written text, so a failure shows at once
 * what the line came to. To cover the rest, figuresOf runs through the stops that everyThreeStops
 * gives for a machine and folds the outcomes into sums and a fingerprint, which must equal the
 * machine's row in FIGURES. The last test takes the rules in table order and wants each to find a
 * line that the earlier ones left over.
 */
#include "support/MachineFixture.h"

#include <map>
#include <sstream>

namespace quellory {
namespace {

// Halfway between stop 1 and stop 2. It turns winning lines into others: game1 pays 350x on {0, 0,
// 0} but nothing on {0, GAP, 0}.
constexpr double GAP = 1.5;

/// A line that sets a machine apart from its like, or that two of its rules could claim.
struct TellingLine {
    // The name goes to findMachine, and its result is used without a check, so it must be the name
    // of an existing machine.
    const char* machine;
    StopIndexes stops;
    /// The pay, the light, and the reels that come alive if not all do.
    const char* comesTo;
};

// The texts must match inWords to the letter, with the parts in its order: pay, light, reels,
// bonus. A bonus may come with a pay or alone: game18 gives "3x white on 1 2, bonus" on {0, 5, 8}
// and "nothing, bonus" on {0, 0, 8}.
const std::vector<TellingLine> TELLING_LINES = {
    {"game1", {0, 0, 0}, "350x violet"},
    {"game1", {0, 2, 0}, "360x green"},
    {"game1", {0, 5, 3}, "3x white on 1 2"},
    {"game1", {0, 1, 6}, "18x cyan"},
    {"game1", {0, GAP, 0}, "nothing"},
    {"game1", {5, 2, GAP}, "1x white on 1"},
    {"game2", {0, 5, 8}, "2x white on 1 2"},
    {"game2", {5, 5, 8}, "nothing, bonus"},
    {"game2", {0, 0, 8}, "nothing, bonus"},
    {"game2", {2, 0, 7}, "30x cyan"},
    {"game2", {7, 3, 1}, "1x white"},
    {"game2", {8, 8, 3}, "10x yellow"},
    {"game3", {0, 0, 10}, "360x green"},
    {"game3", {2, 0, 6}, "30x cyan"},
    {"game3", {7, 7, 3}, "6x yellow"},
    {"game3", {0, 0, 7}, "nothing, bonus"},
    {"game3", {2, 6, 1}, "nothing"},
    {"game4", {0, 0, 0}, "400x violet"},
    {"game4", {5, 5, 1}, "1x white on 1 2"},
    {"game4", {5, GAP, GAP}, "0.5x white on 1"},
    {"game4", {0, 2, 2}, "nothing"},
    {"game5", {0, 4, 8}, "4x white on 1 2, bonus"},
    {"game5", {4, 4, 8}, "nothing, bonus"},
    {"game5", {4, 0, 0}, "12x violet"},
    {"game5", {4, GAP, 4}, "2x white on 1 3"},
    {"game5", {1, 3, 5}, "1x white"},
    {"game6", {0, 0, 0}, "200x red"},
    {"game6", {0, 0, 9}, "10x cyan"},
    {"game6", {9, 11, 0}, "10x white"},
    {"game6", {0, 9, 5}, "24x cyan"},
    {"game6", {4, 6, 1}, "7x yellow"},
    {"game6", {0, 0, GAP}, "nothing"},
    {"game7", {2, 2, 2}, "30x red"},
    {"game7", {7, 7, 7}, "20x yellow"},
    {"game7", {2, 0, 7}, "20x cyan"},
    {"game7", {5, 5, 8}, "1x white on 1 2, bonus"},
    {"game7", {0, 0, 8}, "nothing, bonus"},
    {"game8", {0, 0, 0}, "250x violet"},
    {"game8", {0, 0, 1}, "1960x cyan"},
    {"game8", {0, 1, 5}, "35x cyan"},
    {"game8", {0, 2, 5}, "7x cyan"},
    {"game8", {2, 2, 3}, "1x white"},
    {"game8", {0, 0, GAP}, "nothing"},
    {"game9", {0, 7, 11}, "15000x white"},
    {"game9", {0, 0, 11}, "450x white"},
    {"game9", {0, 13, 11}, "1200x cyan"},
    {"game9", {13, 13, 11}, "200x cyan"},
    {"game9", {7, 13, 11}, "100x white on 2 3"},
    {"game9", {11, 11, 11}, "400x cyan"},
    {"game9", {0, 13, GAP}, "3x white on 1 2"},
    {"game9", {7, 7, 14}, "nothing"},
    {"game10", {0, 0, 0}, "450x violet"},
    {"game10", {2, 10, 6}, "10x white"},
    {"game10", {9, 9, 1}, "2x yellow"},
    {"game10", {2, 2, 9}, "nothing, bonus"},
    {"game10", {0, 0, 2}, "nothing"},
    {"game11", {0, 0, 0}, "250x white"},
    {"game11", {0, 7, 9}, "2x white on 1 3"},
    {"game11", {0, 7, 1}, "nothing"},
    {"game11", {9, 9, GAP}, "1x white on 1 2"},
    {"game11", {1, 2, 3}, "1x white"},
    {"game13", {0, 0, 1}, "2160x white"},
    {"game13", {0, 0, 5}, "150x white"},
    {"game13", {5, 5, 0}, "25x white"},
    {"game13", {0, 5, 1}, "360x white"},
    {"game13", {0, 6, 2}, "12x white on 1 2"},
    {"game13", {3, 7, 3}, "5x white"},
    {"game13", {0, 5, GAP}, "nothing"},
    {"game14", {0, 10, 0}, "300x violet"},
    {"game14", {0, 10, 2}, "250x green"},
    {"game14", {0, 10, 5}, "2x white on 1 3"},
    {"game14", {5, 10, 3}, "5x white on 1 2"},
    {"game14", {2, 10, 1}, "nothing"},
    {"game14", {10, 1, 10}, "4x yellow"},
    {"game15", {0, 2, 10}, "3000x green"},
    {"game15", {0, 5, 10}, "3x white on 1 2"},
    {"game15", {7, 2, 10}, "300x cyan"},
    {"game15", {7, 1, 10}, "50x cyan"},
    {"game15", {5, GAP, 10}, "50x white on 1 3"},
    {"game15", {0, 1, 7}, "1.5x cyan"},
    {"game16", {0, 0, 0}, "200x white"},
    {"game16", {0, 4, 0}, "50x white"},
    {"game16", {0, 9, 0}, "200x white"},
    {"game16", {0, 4, 4}, "84x white"},
    {"game16", {7, 9, 7}, "50x white"},
    {"game16", {7, 4, 1}, "nothing"},
    {"game17", {0, 0, 0}, "jackpot violet"},
    {"game17", {6, 6, 6}, "150x red"},
    {"game17", {6, 0, 0}, "30x green"},
    {"game17", {6, 6, 2}, "20x green"},
    {"game17", {0, 0, 2}, "nothing"},
    {"game18", {0, 2, 10}, "7500x green"},
    {"game18", {0, 0, 10}, "300x violet"},
    {"game18", {0, 5, 10}, "3x white on 1 2"},
    {"game18", {5, 2, 10}, "100x white on 1 3"},
    {"game18", {0, 5, 8}, "3x white on 1 2, bonus"},
    {"game18", {0, 0, 8}, "nothing, bonus"},
    {"game18", {2, 0, 7}, "75x green"},
    {"game19", {0, 0, 2}, "750x green"},
    {"game19", {0, 0, 11}, "250x cyan"},
    {"game19", {0, 11, 11}, "50x green"},
    {"game19", {0, 7, 7}, "100x green"},
    {"game19", {0, 5, 3}, "2x white on 1 2"},
    {"game20", {0, 0, 7}, "40x violet"},
    {"game20", {7, 7, 0}, "250x violet"},
    {"game20", {0, 7, 9}, "180x violet"},
    {"game20", {7, 1, 3}, "2x cyan"},
    {"game20", {9, 9, 2}, "2x green"},
    {"game20", {9, 9, 1}, "nothing"},
    {"game21", {0, 2, 10}, "5000x green"},
    {"game21", {0, 0, 10}, "300x violet"},
    {"game21", {0, 5, 10}, "2x white on 1 2"},
    {"game21", {0, 0, 2}, "100x green"},
    {"game21", {5, 5, 8}, "1x white on 1 2, bonus"},
    {"game22", {2, 2, 2}, "20x red"},
    {"game22", {7, 7, 7}, "30x yellow"},
    {"game22", {0, 0, 7}, "120x cyan"},
    {"game22", {5, 2, 8}, "0.5x white on 1, bonus"},
};

/// What every three stops of a machine add up to. The figures were worked out apart from the game's
/// own tables; whoever changes a machine on purpose changes its row here.
struct Figures {
    std::int64_t wins = 0;
    // Pays are summed in half bets so that a pay of 0.5x stays a whole number.
    std::int64_t halfBets = 0;
    std::int64_t bonuses = 0;
    std::int64_t respins = 0;
    /// Changes with any pay, light, animated reel, repeat chance or cell, also where the sums do not.
    std::int64_t fingerprint = 0;

    // The tuple refers to the members and copies nothing, so the Figures must outlive it.
    // Comparing tuples lets one check cover all five numbers.
    auto tied() const { return std::tie(wins, halfBets, bonuses, respins, fingerprint); }

    // Folds the values in one after the other, so their order matters as well as their size. From
    // 0, the values 1, 0, 2 give 1, then 31, then 31 * 31 + 2 = 963. The remainder keeps the
    // result below 1'000'000'007, and 31 times that still fits easily into 64 bits.
    void mix(std::initializer_list<int> values) {
        for (const int value : values) {
            fingerprint = (fingerprint * 31 + value) % 1'000'000'007;
        }
    }
};

// One row for each machine in machineUnlockTable, so a new machine needs a row too. The
// fingerprint is needed beside the sums: game7 and game22 agree in wins, half bets, bonuses and
// re-spins, and differ only in their fingerprints.
const std::map<std::string_view, Figures> FIGURES = {
    {"game1", {1925, 19'076, 0, 594, 427'069'151}},     {"game2", {2013, 8134, 482, 154, 244'901'531}},
    {"game3", {511, 11'430, 484, 220, 470'488'683}},    {"game4", {1486, 3103, 0, 40, 853'545'589}},
    {"game5", {1820, 11'444, 484, 110, 490'834'194}},   {"game6", {1728, 39'574, 0, 1512, 622'277'716}},
    {"game7", {1861, 7738, 484, 154, 409'875'824}},     {"game8", {216, 39'336, 0, 48, 15'468'081}},
    {"game9", {3972, 316'224, 0, 180, 352'527'840}},    {"game10", {322, 2210, 484, 66, 743'235'449}},
    {"game11", {2664, 8258, 0, 960, 541'819'776}},      {"game13", {1431, 95'979, 0, 378, 678'783'759}},
    {"game14", {2247, 17'658, 0, 336, 643'087'919}},    {"game15", {2454, 71'598, 0, 216, 303'094'056}},
    {"game16", {1013, 24'822, 0, 176, 89'007'156}},     {"game17", {533, 2944, 0, 110, 910'917'644}},
    {"game18", {2183, 205'714, 576, 264, 325'240'630}}, {"game19", {2232, 24'296, 0, 288, 596'382'278}},
    {"game20", {720, 24'088, 0, 336, 255'677'930}},     {"game21", {2183, 158'822, 576, 264, 455'632'113}},
    {"game22", {1861, 7738, 484, 154, 256'980'536}},
};

// Builds the text that TellingLine::comesTo is compared with. A jackpot has no factor to print but
// counts as a win, so its light follows as for other wins, as in "jackpot violet".
std::string inWords(const Outcome& outcome) {
    constexpr const char* lights[] = {"white", "red", "violet", "yellow", "pink", "orange", "green", "cyan"};
    std::ostringstream words;
    if (outcome.pay.isJackpot) {
        words << "jackpot";
    } else if (outcome.pay.wins()) {
        words << outcome.pay.factor() << "x";
    } else {
        words << "nothing";
    }
    if (outcome.pay.wins()) {
        // The lights count from 1, so white, at index 0, is light 1. The value is read for wins
        // alone, as a losing outcome need not hold a light that fits the array.
        words << " " << lights[static_cast<int>(outcome.light) - 1];
    }
    // Reels are listed just when some of them stay still, counted from 1: {true, false, true} adds
    // " on 1 3", while three moving reels add nothing.
    if (outcome.pay.wins() && outcome.shouldAnimate != std::array{true, true, true}) {
        words << " on";
        for (std::size_t i = 0; i < REEL_COUNT; ++i) {
            words << (outcome.shouldAnimate[i] ? " " + std::to_string(i + 1) : "");
        }
    }
    words << (outcome.bonus ? ", bonus" : "");
    return words.str();
}

// Evaluates the stops in the order everyThreeStops yields them. Since the fingerprint depends on
// order, changing that order, or the order of the mix calls below, would make the fingerprints in
// FIGURES useless even if no machine had changed.
Figures figuresOf(const MachineDefinition& machine) {
    Figures figures;
    for (const Stops& stops : everyThreeStops(machine.maxSegments())) {
        const Outcome outcome = evaluate(machine, stops);
        const Pay& pay = outcome.pay;
        const bool respin = startsThirdSpin(machine, stops);
        figures.wins += pay.wins();
        figures.halfBets += pay.halfBets;
        figures.bonuses += outcome.bonus;
        figures.respins += respin;
        // A losing outcome enters 0 for its light, so whatever light it happens to carry cannot
        // change the fingerprint.
        figures.mix({pay.halfBets, pay.isJackpot, pay.wins() ? static_cast<int>(outcome.light) : 0});
        figures.mix({outcome.shouldAnimate[0], outcome.shouldAnimate[1], outcome.shouldAnimate[2]});
        // The symbols of the line are mixed in too, so that swapping two cells shows even where
        // pays and bonuses stay the same.
        figures.mix({outcome.bonus, respin, pay.repeatChance, outcome.line[0], outcome.line[1], outcome.line[2]});
    }
    return figures;
}

TEST(PayTablesTest, TellingLinesComeToWhatTheyShould) {
    for (const TellingLine& line : TELLING_LINES) {
        EXPECT_EQ(inWords(evaluate(findMachine(line.machine)->define(), stopsAt(line.stops))), line.comesTo)
            << line.machine << " " << testing::PrintToString(line.stops);
    }
}

TEST(PayTablesTest, EveryWholeTableAddsUpToItsFigures) {
    // With equal sizes and a lookup for each machine below, neither a machine without a row nor a
    // leftover row goes unnoticed. A missing name makes at() throw, which fails the test.
    ASSERT_EQ(machineUnlockTable().size(), FIGURES.size());
    for (const MachineEntry& entry : machineUnlockTable()) {
        const Figures figures = figuresOf(entry.define());
        EXPECT_EQ(figures.tied(), FIGURES.at(entry.name).tied()) << entry.name;
    }
}

// The chart is drawn from the rules, so one that can never pay would promise what the machine does not keep.
TEST(PayTablesTest, NoRuleIsHiddenByThoseAboveIt) {
    for (const MachineEntry& entry : machineUnlockTable()) {
        const MachineDefinition machine = entry.define();
        // Starts with the lines of all the stops, and the same line may be in it several times.
        // That does no harm, as a rule needs just one line to claim.
        std::vector<Line> unclaimed;
        for (const Stops& stops : everyThreeStops(machine.maxSegments())) {
            unclaimed.push_back(machine.stripMap.lineAt(stops));
        }
        int row = 0;
        for (const PayRule& rule : machine.payTable) {
            ++row;
            // Each rule takes the lines it matches out of the list, so the next one sees what the
            // rules above would leave it in play. If nothing is erased, the rule is hidden: a rule
            // for one exact line placed below a wider one that also matches it would erase 0 and
            // fail.
            EXPECT_GT(std::erase_if(unclaimed, [&](const Line& line) { return rule.pattern.matches(line); }), 0U)
                << entry.name << " row " << row;
        }
    }
}

} // namespace
} // namespace quellory
