#pragma once

#include "platform/Random.h"

#include <cstdint>
#include <string_view>
#include <vector>

namespace quellory {

/// The scores of one tournament: the player and 249 simulated opponents, all starting at 0.
class Standings {
public:
    static constexpr std::string_view PLAYER = "You";

    struct Entry {
        std::string_view name;
        std::int64_t score = 0;
    };

    Standings();

    void addToPlayer(std::int64_t points);
    /// Lets about half of the opponents score, some of them several times.
    void raiseOpponents(Random& random);
    /// Ranks the entries. Among equals, whoever scored last is ahead.
    void sortScore();

    int size() const { return static_cast<int>(playerNames_.size()); }
    /// Rank 1 is the best, as of the last ranking.
    const Entry& atRank(int rank) const { return playerNames_.at(playerNames_.size() - rank); }
    int playerRank() const;

private:
    /// Worst first.
    std::vector<Entry> playerNames_;
};

} // namespace quellory
