#include "engine/tournament/Standings.h"

#include "engine/tournament/PlayerNames.h"

#include <algorithm>

namespace quellory {
namespace {

struct ScoreBand {
    /// Of a draw from 0 to 100.
    double below;
    int least;
    int spread;
};

constexpr ScoreBand SCORE_BANDS[] = {
    {30, 50, 10},        {50, 100, 10},       {60, 500, 100},      {70, 1'000, 100},      {78, 5'000, 500},
    {85, 10'000, 1'000}, {91, 25'000, 2'500}, {95, 50'000, 5'000}, {97, 100'000, 10'000}, {100, 1'000'000, 100'000},
};

int randomRange(Random& random) {
    const ScoreBand& band = *std::ranges::upper_bound(SCORE_BANDS, random.next() * 100, {}, &ScoreBand::below);
    return band.least + random.below(band.spread);
}

} // namespace

Standings::Standings() {
    for (const std::string& name : nameOfPlayer()) {
        playerNames_.push_back({name});
    }
}

void Standings::addToPlayer(std::int64_t points) {
    const auto player = std::ranges::find(playerNames_, PLAYER, &Entry::name);
    player->score += points;
    std::rotate(player, player + 1, playerNames_.end());
}

// Whoever scores moves to the end. So the entry that slides into the gap is passed over, and early
// movers come up again: that is what spreads the field.
void Standings::raiseOpponents(Random& random) {
    for (auto place = playerNames_.begin(); place != playerNames_.end(); ++place) {
        if (place->name != PLAYER) {
            place->score += randomRange(random);
            std::rotate(place, place + 1, playerNames_.end());
        }
    }
}

void Standings::sortScore() {
    std::ranges::stable_sort(playerNames_, {}, &Entry::score);
}

int Standings::playerRank() const {
    return static_cast<int>(playerNames_.end() - std::ranges::find(playerNames_, PLAYER, &Entry::name));
}

} // namespace quellory
