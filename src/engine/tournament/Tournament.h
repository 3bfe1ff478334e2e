#pragma once

#include "engine/parts/WinCountUp.h"
#include "engine/tournament/fakeTourny.h"

namespace quellory {

/// The machine's side of the tournament: the tab that slides the panel away, and the pop-up that
/// hands over a prize once the current spin has ended.
class Tournament {
public:
    Tournament(const Cabinet& cabinet, WinCountUp& countUp);

    void submitScore(Credits win) { panel_.submitScore(win); }
    /// Keeps a prize for the next offer, in place of any that has not been offered yet.
    void award(Credits poolPrize, int finalRank);
    /// Offers the waiting prize, unless an earlier one is still on the screen.
    void updateTournyPrize();

private:
    void collectTournyPrize(Credits prize);
    void expandOrRetract();

    Cabinet cabinet_;
    WinCountUp& countUp_;
    Clip& fakeTournyPage_;
    fakeTourny panel_;
    /// Also the label of the tab's frame.
    std::string_view tournyState_ = "expanded";
    Credits poolPrize_;
    int finalRank_ = 0;
    Ref<Clip> tournyWon_;
};

} // namespace quellory
