#pragma once

#include <cstdint>
#include <functional>
#include <vector>

namespace quellory {

/// The seeds of a test that plays many rounds: `usualCount` of them, from 1 on. In the environment,
/// QUELLORY_ROUNDS sets another count and QUELLORY_SEED another first seed:
///
///     QUELLORY_ROUNDS=1000 build/host-tests --gtest_filter='Kills*:Damaged*'
std::vector<std::uint64_t> seedsOfRounds(int usualCount);

/// Plays each round in a process of its own, so that even a crash or a hang is told with its seed.
void playRounds(int usualCount, const std::function<void(std::uint64_t seed)>& round);

} // namespace quellory
