#pragma once

#include "soak/Bookkeeper.h"
#include "soak/Finger.h"
#include "soak/Inspector.h"

namespace quellory {

/// One run of the app in the hands of the random player, from its start to a quit at any moment.
/// Every move goes through the bookkeeper and is followed by the inspector.
class Sitting {
public:
    Sitting(const Harness::Options& options, const Store::Values& profile, Random& random, Ledger& ledger,
            Tally& tally);

    /// Plays for about this long, or until the player leaves by the exit question, and quits.
    void play(Duration time);

    Duration timePlayed() { return game_.stage().timeline().now(); }
    Date wallClock() { return game_.stage().now(); }
    const Store::Values& profile() const { return game_.store().values(); }

private:
    void makeMove();
    void tap(std::optional<Point> point);
    void pressBack();
    void moveClock();
    void visitBackground();
    void pause();
    void followScreen();
    /// Taps on, without leaving, until the screen is ready for a new stake; throws if it never is.
    void findWayForward();
    bool screenIsReady();

    Random& random_;
    Ledger& ledger_;
    Tally& tally_;
    /// Outlasts the game, whose screens carry its watchers.
    Bookkeeper bookkeeper_{ledger_};
    Harness game_;
    Inspector inspector_{game_, ledger_, tally_};
    Finger finger_{game_.stage(), random_};
    /// The lobby, a machine or the table.
    Ref<DisplayObject> screen_;
    /// Drawn for each visit: some are over at once, and some outlast a tournament.
    double urgeToLeave_ = 1;
};

} // namespace quellory
