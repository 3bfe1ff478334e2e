/*
 * Runs a red-or-black card game for the amount that was last counted. offer() shows the button, a
 * tap on it opens the game, and a colour choice draws the card, charges the stake and starts a
 * timer whose end pays any prize. doubleCollect_ is set on opening and cleared by reset(), so a
 * spin gets one game at most. onChanged_ is called on opening and on closing.
 */
#include "engine/parts/DoubleUp.h"

#include "platform/display/TextField.h"

namespace quellory {
namespace {

constexpr Duration RESULT_TIME = 1500ms;
constexpr int CARDS_PER_COLOUR = 2;
/// Of every three games of a visit, the second preloads an interstitial and the third shows it.
constexpr int PRELOAD_AT_GAME = 2;
constexpr int INTERSTITIAL_AT_GAME = 3;

} // namespace

DoubleUp::DoubleUp(const Cabinet& cabinet, WinCountUp& countUp, Action onChanged)
    : cabinet_(cabinet), countUp_(countUp), onChanged_(std::move(onChanged)),
      doubleBtn_(cabinet.screen.child("doubleBtn")) {
    doubleBtn_.onTap([this] { openDouble(); });
    reset();
}

void DoubleUp::offer(Credits counted) {
    lastCounted_ = counted;
    if (!doubleCollect_) {
        doubleBtn_.visible = true;
    }
}

void DoubleUp::reset() {
    doubleBtn_.visible = false;
    doubleCollect_ = false;
}

void DoubleUp::openDouble() {
    doubleCollect_ = true;
    cabinet_.prntMain.hideBanner();

    // The taps hold their own copy of the stake, so a later offer() cannot change what this game
    // is played for.
    const Credits stake = lastCounted_;
    auto& game = cabinet_.screen.add<Clip>("cardMiniGame");
    game.child<TextField>("currentWin").setText(stake.digits());
    game.child<TextField>("possibleWin").setText((stake * 2).digits());
    game.child("cards").gotoAndStop("empty");
    game.child("cards").visible = false;
    game.child("redBtn").onTap([this, stake] { selectColor("red", stake); });
    game.child("blackBtn").onTap([this, stake] { selectColor("black", stake); });
    cardMiniGame_ = game;

    if (++totalDoublePlayed_ == PRELOAD_AT_GAME) {
        cabinet_.prntMain.loadInterAds();
    }
    onChanged_();
}

void DoubleUp::selectColor(const std::string& userSelected, Credits stake) {
    const Clip& game = *cardMiniGame_;
    // Neither button takes another tap, but the chosen one stays lit.
    game.child("redBtn").enabled = game.child("blackBtn").enabled = false;
    Clip& chosen = game.child(userSelected + "Btn");
    chosen.enabled = true;
    // The lit button loses its action, or a second tap would draw and charge again.
    chosen.onTap({});

    const std::string autoColor = cabinet_.random().evenChance() ? "red" : "black";
    game.child("cards").visible = true;
    game.child("cards").gotoAndStop(autoColor + std::to_string(1 + cabinet_.random().below(CARDS_PER_COLOUR)));
    checkWin(stake, autoColor == userSelected);
}

void DoubleUp::checkWin(Credits stake, bool won) {
    // The stake is charged win or lose, so a win has to pay it twice: with 500 staked, 500 go and
    // 1,000 come back.
    countUp_.charge(stake);
    cardMiniGame_->child<TextField>("winOrLost").setText(won ? "You Win" : "You Lost");
    untilClose_ = cabinet_.screen.after(RESULT_TIME, [this, prize = won ? stake * 2 : 0] { close(prize); });
}

void DoubleUp::close(Credits won) {
    cardMiniGame_.remove();
    doubleBtn_.visible = false;
    if (won > 0) {
        countUp_.add({won, Payout::BIG_TUNE});
    }
    onChanged_();
    // By now the prize is paid; a stage that is playing out skips the banner and the ad.
    if (cabinet_.stage().playingOut()) {
        return;
    }
    cabinet_.prntMain.unHideBanner();
    if (totalDoublePlayed_ == INTERSTITIAL_AT_GAME) {
        totalDoublePlayed_ = 0;
        cabinet_.prntMain.showInterAds();
    }
}

} // namespace quellory
