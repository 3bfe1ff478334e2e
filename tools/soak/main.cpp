#include "drive/Arguments.h"
#include "host/CommandLine.h"
#include "machines/MachineTable.h"
#include "soak/Sitting.h"

#include <iomanip>
#include <iostream>

namespace {

using namespace quellory;

constexpr Duration LONGEST_SITTING = 40min;
constexpr double ON_A_PHONE_CHANCE = 0.9;

/// Who a seed may start as. Most have every machine open, from the penniless to the very rich.
struct Beginning {
    std::int64_t balance;
    std::int64_t level;
};

constexpr Beginning BEGINNINGS[] = {
    {15'000, 1}, {0, 125}, {40'000, 125}, {3'000'000, 125}, {200'000'000, 125}, {50'000'000'000, 400},
};

/// One player's hour or a little more, over as many runs of the app as it takes. Returns its length.
Duration playAnHour(std::uint64_t seed, Tally& tally) {
    Random random(seed);
    const Beginning beginning = random.oneOf(BEGINNINGS);
    Store::Values profile{{"score", beginning.balance}, {"levelNumber", beginning.level}};
    Ledger ledger(beginning.balance, tally);
    Harness::Options options;
    Duration played{};
    try {
        while (played < 1h) {
            options.seed = random.below(std::numeric_limits<int>::max());
            options.device = random.chance(ON_A_PHONE_CHANCE);
            Sitting sitting(options, profile, random, ledger, tally);
            const auto wanted = std::chrono::duration_cast<Duration>(LONGEST_SITTING * random.next());
            sitting.play(std::min(wanted, 1h - played));
            played += sitting.timePlayed();
            profile = sitting.profile();
            options.now = sitting.wallClock() + std::chrono::hours(random.below(30));
        }
    } catch (const std::exception& fault) {
        throw std::runtime_error(std::string(fault.what()) + ", after:\n" + ledger.lastEntries() +
                                 "Replay it with --seed " + std::to_string(seed) + " --hours 1");
    }
    return played;
}

/// Starts the count of everything that a long run should reach, so that the report shows a 0 if it has not.
Tally emptyTally() {
    Tally tally{{"stake: hand", 0}, {"stake: double-up", 0}};
    for (const MachineEntry& machine : machineUnlockTable()) {
        tally["stake: spin on " + std::string(machine.name)] = 0;
    }
    for (const std::string award :
         {"bonus wheel", "bonus wheel's jackpot", "daily wheel", "hourly bonus", "insurance", "jackpot", "level",
          "piggy, video watched", "pyramid", "refill", "ring of shields", "tournament"}) {
        tally["award: " + award] = 0;
    }
    return tally;
}

void report(Duration played, const Tally& tally) {
    std::cout << "No fault in " << played / 1h << " game-hours.\n";
    for (const auto& [what, count] : tally) {
        std::cout << std::setw(10) << count << "  " << what << '\n';
    }
}

} // namespace

int main(int count, char** arguments) {
    constexpr std::uint64_t most = 1'000'000'000;
    std::uint64_t firstSeed = 1;
    std::uint64_t hours = 10;
    const CommandLine commandLine(
        "quellory-soak", "Plays Quellory at random and checks that it keeps its books, its size and a way forward.",
        {{"--seed", "N", "the first hour's seed; each further hour takes the next",
          [&](auto& seed) { firstSeed = numberFrom<std::uint64_t>(seed, 0, most); }},
         {"--hours", "N", "play this many game-hours",
          [&](auto& number) { hours = numberFrom<std::uint64_t>(number, 1, most); }}});

    return commandLine.run({arguments + 1, arguments + count}, [&] {
        Tally tally = emptyTally();
        Duration played{};
        for (std::uint64_t seed = firstSeed; seed < firstSeed + hours; ++seed) {
            // Beforehand, so that a crash leaves its seed behind too.
            std::cout << "seed " << seed << std::endl;
            played += playAnHour(seed, tally);
        }
        report(played, tally);
    });
}
