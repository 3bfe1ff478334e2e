#pragma once

#include "common/Credits.h"
#include "engine/tournament/Standings.h"
#include "platform/display/Clip.h"

namespace quellory {

class TextField;

/// The simulated tournament on every machine. After a short wait the player's wins are ranked
/// against made-up opponents while a prize pool grows; the best 30 share in it, and the next wait
/// begins. It knows nothing of bets or the balance, and ends with its panel.
class fakeTourny {
public:
    using PrizeHandler = std::function<void(Credits poolPrize, int finalRank)>;

    fakeTourny(Clip& panel, PrizeHandler onPrize);

    /// Counts only while a tournament runs.
    void submitScore(Credits win);

private:
    /// The values are the panel's frames.
    enum class Phase { firstWait = 1, running, results };

    struct Row {
        TextField& rank;
        TextField& name;
        TextField& score;
        Clip& photo;
    };

    TextField& field(std::string_view name) const;
    Row bindRow(int number) const;
    void wait(Phase phase);
    void startTourny();
    void countDown();
    void submitFakeScore();
    void sortScore();
    void showTopScores();
    void finaliseScore();

    Clip& panel_;
    PrizeHandler onPrize_;
    TextField& firstSeconds_;
    TextField& endsIn_;
    TextField& totalPlayers_;
    TextField& firstScore_;
    TextField& secondScore_;
    TextField& thirdScore_;
    TextField& finalRankText_;
    TextField& finalPrize_;
    std::array<Row, 3> tournyInside_;
    Colour calmColour_;

    /// Only while a tournament runs.
    std::optional<Standings> standings_;
    int secondsLeft_ = 0;
    Credits poolPrize_;
    /// The very first ranking of a visit is made before anybody has scored.
    bool firstUpdate_ = true;
};

} // namespace quellory
