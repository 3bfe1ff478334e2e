/*
 * Leads a spin through the machine's parts. `spin` takes the tap, and `spinFunc` charges the bet
 * and turns the reels. Once they and the features are done, `shakeFinished` evaluates the stops
 * and `settleSpin` either pays the win or ends the spin without one. The count-up holds the state
 * that the steps share: it is closed while a spin's win is unknown, and `updateButtons` derives
 * the locks from that and from what is still counting.
 */
#include "engine/slotMachine.h"

#include "common/RewardCodes.h"
#include "common/outOfCredits.h"
#include "engine/parts/CabinetLights.h"
#include "engine/parts/PayChart.h"
#include "platform/display/TextField.h"

namespace quellory {
namespace {

std::string tuneFor(Credits win, Credits bet) {
    if (win >= bet * 10) {
        return Payout::BIG_TUNE;
    }
    return win >= bet * 5 && win <= bet * 9 ? Payout::FINE_TUNE : Payout::PLAIN_TUNE;
}

} // namespace

// The base class reads the name and the picture before `definition_` takes the definition over.
// The parts are handed `cabinet_`, which in turn is given `definition_`, so the order of the
// members matters.
slotMachine::slotMachine(Stage& stage, Shell& prntMain, MachineDefinition definition)
    : MachineScreen(stage, "cabinet", {{"name", definition.name}, {"theme", definition.picture("")}}),
      definition_(std::move(definition)), cabinet_{*this, definition_, prntMain}, bets_(cabinet_),
      reels_(cabinet_, features_, [this] { features_.beforeEvaluation([this] { shakeFinished(); }); }),
      countUp_(cabinet_, {.onChanged = [this] { updateButtons(); },
                          .onCounted = [this](Credits counted) { countUpEnded(counted); }}),
      presentation_(cabinet_), experience_(cabinet_, countUp_),
      doubleUp_(cabinet_, countUp_, [this] { updateButtons(); }), spinStreak_(cabinet_),
      tournament_(cabinet_, countUp_), piggy_(cabinet_), spin_btn_(child("spin_btn")),
      lobbyBtn_(child("lobbyBtn")), boostDisplays_{child("twoXMc"), child<TextField>("doubleTimeLeftText"),
                                                   child("videoBtn"), child("light4")} {
    drawPayChart(cabinet_);
    startCabinetLights(cabinet_);
    // Features are attached after the parts are built, since each factory is handed the whole
    // machine.
    for (const FeatureFactory& make : definition_.features) {
        attach(make(*this));
    }
    onAddedToStage([this] { meOnStageNow(); });
    onRemovedFromStage([this] { meNotOnStageNow(); });
}

void slotMachine::meOnStageNow() {
    Shell& prntMain = cabinet_.prntMain;
    spin_btn_.onTap([this] { spin(); });
    lobbyBtn_.onTap([this] { openLobby(); });
    child("settingsBtn").onTap([this] { openSettings(); });
    child("leaderBoardBtn").onTap([&prntMain] { prntMain.showLeaderBoard(); });
    child("videoBtn").onTap([this, &prntMain] { prntMain.displayIncentivizedAd(0, DOUBLE_WIN_REWARD_CODE, *this); });
    if (prntMain.isDevice()) {
        onKey([this](Key key) { handleKeys(key); });
    }
    prntMain.test1();
}

void slotMachine::meNotOnStageNow() {
    cabinet_.prntMain.remove2xTimer();
}

// Unlike the lobby button, the Back key is never locked: the shell plays out whatever is under way.
void slotMachine::handleKeys(Key key) {
    if (key == Key::back) {
        openLobby();
    }
}

void slotMachine::openLobby() {
    cabinet_.prntMain.openLobby(*this, false);
}

void slotMachine::openSettings() {
    cabinet_.prntMain.openSettingsPage(*this);
}

void slotMachine::playOut() {
    // Each run of this step stops the count and returns true as long as something still turns,
    // counts or settles.
    stage().playOut(*this, [this] {
        countUp_.stopCount();
        return !atRest();
    });
}

void slotMachine::holdForBonus() {
    bonusOpen_ = true;
    updateButtons();
}

void slotMachine::collectBonus(Credits prize) {
    bonusOpen_ = false;
    countUp_.add({prize, Payout::PLAIN_TUNE});
}

// Closing the count-up makes `spinning` true again, which locks the bets and makes `countUpEnded`
// pass over the double-up offer.
void slotMachine::prolongSpin() {
    prolonged_ = true;
    countUp_.close();
}

void slotMachine::spin() {
    // A tap during a spin or a count starts nothing new; it only asks the count to stop.
    if (spinning() || countUp_.counting()) {
        countUp_.stopCount();
        return;
    }
    features_.tell(&Feature::spinTapped);
    if (cabinet_.profile().balance() < Bets::LOWEST_BET) {
        add<outOfCredits>(cabinet_.prntMain, *this, [this](Credits refill) { countUp_.add({refill}); });
    } else {
        spinFunc();
    }
}

void slotMachine::spinFunc() {
    prolonged_ = false;
    doubleUp_.reset();
    presentation_.clear();
    countUp_.music().cut();
    countUp_.close();

    // This has to precede the charge, because `betMoney` gives the lowered bet only from here on.
    bets_.lowerToAffordable();
    countUp_.charge(betMoney());
    piggy_.showPiggy(betMoney());
    ++cabinet_.prntMain.run().totalSpins;

    features_.tell(&Feature::spinStarted);
    reels_.moveReels();
    experience_.updateDiamond(bets_.current().points);
}

void slotMachine::shakeFinished() {
    const Outcome outcome = evaluate(definition_, reels_.stops());
    // The amount is the win before any boost: a bet of 10 at a pay of 0.5 gives 10 / 2 * 1 = 5.
    result_ = {.outcome = outcome, .amount = outcome.pay.forBet(betMoney())};
    features_.evaluated(result_, [this] { settleSpin(); });
}

void slotMachine::settleSpin() {
    if (result_.outcome.bonus && !stage().playingOut()) {
        features_.tell(&Feature::bonusTriggered);
    }
    // An amount of 50 with the double timer running and a streak multiplier of 3 makes a win of
    // 300. The multiplier is taken on a loss as well.
    const Credits win =
        result_.amount * (cabinet_.prntMain.run().doubleTimerActive ? 2 : 1) * spinStreak_.takeMultiplier();
    if (win > 0) {
        payWin(win);
    } else {
        endWithoutWin();
    }
}

void slotMachine::payWin(Credits win) {
    // The size of the win is judged after the boosts, so an amount equal to the bet counts as big
    // once it is doubled.
    presentation_.start(result_.outcome, reels_.stops(), win > betMoney());
    if (!prolonged_) {
        tournament_.submitScore(win);
    }
    countUp_.open(Payout{win, result_.firstTune.empty() ? tuneFor(win, betMoney()) : result_.firstTune});
}

void slotMachine::endWithoutWin() {
    // Even a loss has to open the count-up, or `spinning` would stay true and the buttons locked.
    countUp_.open(std::nullopt);
    if (stage().playingOut()) {
        return;
    }
    makeOffers();
    if (definition_.boostOfferAfterLoss) {
        after(FRAME_TIME, [this] { experience_.offerFirstLevelBoost(); });
    }
}

void slotMachine::countUpEnded(Credits counted) {
    // Features are told first because one of them may prolong the spin here, and the check of
    // `spinning` below has to see that.
    features_.tell(&Feature::countUpEnded);
    if (stage().playingOut()) {
        return;
    }
    if (!spinning()) {
        doubleUp_.offer(counted);
    }
    if (definition_.boostOfferFirst) {
        experience_.offerFirstLevelBoost();
    }
    makeOffers();
    experience_.offerFirstLevelBoost();
}

void slotMachine::makeOffers() {
    experience_.openLevelUpMsg();
    spinStreak_.checkSpinStreak();
    tournament_.updateTournyPrize();
}

void slotMachine::updateButtons() {
    const bool coinLocks = countUp_.coinFlying() && definition_.coinFlyLocksButtons;
    const bool busy = spinning() || countUp_.counting() || coinLocks;
    const bool canBet = !busy && !bonusOpen_ && !doubleUp_.isOpen();
    const bool litWhileTurning = spinning() && (definition_.spinButtonStaysLive || prolonged_);

    // The button stays live during a count, because a tap then stops the count.
    spin_btn_.enabled = canBet || countUp_.counting() || litWhileTurning;
    // An open bonus or double-up locks the bets but not the lobby.
    lobbyBtn_.enabled = !busy;
    bets_.setEnabled(canBet);
    doubleUp_.setEnabled(canBet && countUp_.idle());
}

} // namespace quellory
