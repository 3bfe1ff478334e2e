/*
 * Runs a test body once for each of a row of consecutive seeds, each time in a child process with
 * limits on its time. The first child that does not end with "exit 0" stops the row and names its
 * seed. Setting that seed in the environment makes the failed round the first one of the next run.
 */
#include "support/Rounds.h"

#include "support/ChildProcess.h"

#include <gtest/gtest.h>

#include <sys/resource.h>
#include <unistd.h>

#include <numeric>

namespace quellory {
namespace {

/// A round that takes longer has hung. The first limit holds however busy the computer is.
constexpr rlim_t MOST_SECONDS_OF_WORK = 20;
constexpr unsigned MOST_SECONDS = 120;

std::uint64_t setting(const char* name, std::uint64_t otherwise) {
    const char* value = std::getenv(name);
    return value != nullptr ? std::stoull(value) : otherwise;
}

} // namespace

std::vector<std::uint64_t> seedsOfRounds(int usualCount) {
    std::vector<std::uint64_t> seeds(setting("QUELLORY_ROUNDS", usualCount));
    // A count of 3 and a first seed of 7 give 7, 8 and 9.
    std::iota(seeds.begin(), seeds.end(), setting("QUELLORY_SEED", 1));
    return seeds;
}

void playRounds(int usualCount, const std::function<void(std::uint64_t)>& round) {
    for (const std::uint64_t seed : seedsOfRounds(usualCount)) {
        ChildProcess process([&] {
            const rlimit work{MOST_SECONDS_OF_WORK, MOST_SECONDS_OF_WORK + 1};
            setrlimit(RLIMIT_CPU, &work);
            // A round that sleeps or waits for a lock uses no processor time, so only the wall
            // clock can end it.
            alarm(MOST_SECONDS);
            round(seed);
        });
        ASSERT_EQ(process.outcome(), "exit 0") << "replay it with QUELLORY_SEED=" << seed;
    }
}

} // namespace quellory
