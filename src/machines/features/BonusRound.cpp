/*
 * Runs a bonus from trigger to payment around a game that the subclass supplies. The trigger holds
 * the machine and plays the intro, whose fade leads to openGame; the subclass later calls
 * showPrize, and the tap on its collect button closes the game and pays. A count of rounds, shared
 * by both ends, decides when ads are loaded and shown.
 */
#include "machines/features/BonusRound.h"

#include "platform/display/Stage.h"
#include "platform/display/TextField.h"

namespace quellory {
namespace {

constexpr Point INTRO_PLACE{-91, 69};
// Ten whole turns a second, so the repeat starts at the angle where the last run ended and no jump
// shows.
constexpr double BURST_DEGREES_A_SECOND = 3600;
constexpr int ROUNDS_PER_INTERSTITIAL = 2;

} // namespace

std::string multiplierLabel(int multiplier) {
    return std::to_string(multiplier) + "x";
}

BonusRound::BonusRound(slotMachine& machine, Intro intro)
    : machine_(machine), intro_(std::move(intro)), commonPictures_(machine.stage().artwork().picturesIn("bonus")),
      themedPictures_(machine.stage().artwork().picturesIn(machine.cabinet().definition.picture("bonus"))) {
    // The wheel's lights and the tile games' fires glow with the wheels' own light.
    commonPictures_.push_back(machine.stage().artwork().picture("wheel/glow"));
}

std::string BonusRound::promiseOf(int topMultiplier) {
    return "Win up to " + multiplierLabel(topMultiplier) + " your bet!";
}

Clip& BonusRound::addThemed(const std::string& symbol, Variables variables) const {
    // Replaces any "theme" that the caller has put in.
    variables["theme"] = machine_.cabinet().definition.picture("");
    return machine_.add<Clip>(symbol, variables);
}

void BonusRound::activateSpinWheel() {
    machine_.holdForBonus();

    Clip& intro = addThemed(intro_.symbol, intro_.words);
    intro.moveTo(INTRO_PLACE);
    intro.child("popBg").tween(
        {.rotation = BURST_DEGREES_A_SECOND, .duration = 1s, .ease = ease::linear, .repeat = Tween::FOREVER});
    // The fade starts after the intro's time and takes a second: with the default 3 s, the game
    // opens 4 s after the trigger.
    intro.tween({.alpha = 0, .duration = 1s, .delay = intro_.time, .onComplete = [this, &intro] {
                     intro.remove();
                     openGame();
                 }});

    // The first round of a pair loads the ad, and the collect of the second shows it and starts
    // the count again.
    if (++spinWheelCount_ == 1) {
        machine_.cabinet().prntMain.loadInterAds();
    }
}

void BonusRound::showPrize(const std::string& popUp, int multiplier, Credits prize, Variables words) {
    Clip& pop = addThemed(popUp, std::move(words));
    pop.child<TextField>("multiplierText").setText(multiplierLabel(multiplier));
    pop.child<TextField>("winningText").setText(prize.digits());
    pop.child("collectBtn").onTap([this, &pop, prize] {
        pop.remove();
        collect(prize);
    });
}

void BonusRound::collect(Credits prize) {
    // The subclass tidies up before the payment. The prize was copied when the pop-up opened, so a
    // jackpot reset in closeGame does not change it.
    closeGame();
    machine_.collectBonus(prize);
    if (spinWheelCount_ == ROUNDS_PER_INTERSTITIAL) {
        spinWheelCount_ = 0;
        machine_.cabinet().prntMain.showInterAds();
    }
    collected();
}

} // namespace quellory
