/*
 * Joins the tournament panel to the machine. The panel hands a prize to award, which only stores
 * it; updateTournyPrize later moves it into a pop-up, whose button sends it to the win count-up.
 * One prize can wait while another is on show.
 */
#include "engine/tournament/Tournament.h"

#include "platform/display/TextField.h"

#include <utility>

namespace quellory {
namespace {

constexpr double EXPANDED_X = 210;
constexpr double RETRACTED_X = 50;

} // namespace

Tournament::Tournament(const Cabinet& cabinet, WinCountUp& countUp)
    : cabinet_(cabinet), countUp_(countUp), fakeTournyPage_(cabinet.screen.child("fakeTournyPage")),
      panel_(fakeTournyPage_, [this](Credits poolPrize, int finalRank) { award(poolPrize, finalRank); }) {
    Clip& mover = fakeTournyPage_.child("mover");
    if (cabinet.definition.tournamentSlide) {
        mover.onTap([this] { expandOrRetract(); });
    } else {
        mover.visible = false;
    }
}

void Tournament::award(Credits poolPrize, int finalRank) {
    poolPrize_ = poolPrize;
    finalRank_ = finalRank;
}

void Tournament::updateTournyPrize() {
    // A stored 0 means that nothing waits. Paid ranks stay well clear of the limit: rank 30 of a
    // pool of 1000 gets 30.
    if (poolPrize_ <= 1 || tournyWon_) {
        return;
    }
    // The pop-up takes the prize with it, so it pays what it shows whatever is awarded meanwhile.
    const Credits prize = std::exchange(poolPrize_, 0);
    tournyWon_ = cabinet_.screen.add<Clip>("tournyWon");
    tournyWon_->child<TextField>("wonCredit").setText(prize.digits());
    tournyWon_->child<TextField>("wonRank").setText(std::to_string(finalRank_));
    tournyWon_->child("collectBtn").onTap([this, prize] { collectTournyPrize(prize); });
}

void Tournament::collectTournyPrize(Credits prize) {
    // The prize came by value, so it does not hang on the tap handler of the pop-up that goes
    // here.
    tournyWon_.remove();
    countUp_.add({prize});
}

void Tournament::expandOrRetract() {
    const bool expanding = tournyState_ == "retracted";
    // Flips before the slide ends, so a tap in mid-slide already heads back.
    tournyState_ = expanding ? "expanded" : "retracted";
    fakeTournyPage_.tween({.x = expanding ? EXPANDED_X : RETRACTED_X, .duration = 1s, .ease = ease::backIn});
    fakeTournyPage_.child("mover").gotoAndStop(tournyState_);
}

} // namespace quellory
