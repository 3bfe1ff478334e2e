/*
 * Plays the wheel's part of a bonus round. openGame slides the panel in and frees the button, a
 * tap turns the wheel, and the index it returns picks the value in the ring that showPrize offers.
 * Once the player collects, closeGame hides the panel and, after a jackpot, resets the pot. Panel
 * and wheel are built once and reused each round.
 */
#include "machines/features/BonusWheel.h"

#include "common/CreditsText.h"
#include "machines/features/ProgressiveJackpot.h"
#include "platform/display/TextField.h"

#include <algorithm>
#include <utility>

namespace quellory {
namespace {

// Twelve segments of 30 degrees make the full circle.
constexpr double SEGMENT_ANGLE = 30;
constexpr double SLIDE_FROM_Y = -420;

bool isJackpot(const Ring::Value& value) {
    return std::holds_alternative<JackpotSegment>(value);
}

bool hasJackpot(const Ring& ring) {
    return std::ranges::any_of(ring.wheelVal, isJackpot);
}

// Only for a ring without a jackpot, since std::get throws on a JackpotSegment; the constructor
// checks hasJackpot first. The standard ring gives 600.
int topMultiplier(const Ring& ring) {
    int top = 0;
    for (const Ring::Value& value : ring.wheelVal) {
        top = std::max(top, std::get<int>(value));
    }
    return top;
}

// Keeps the order of wheelVal, because the index of the segment that the wheel stops on is used to
// look up the value there. With a first angle of 15, the stops are 15, 45, 75 and so on to 345.
std::vector<PrizeWheel::Segment> segmentsOf(const Ring& ring) {
    std::vector<PrizeWheel::Segment> segments;
    double stopAngle = ring.firstStopAngle;
    for (const Ring::Value& value : ring.wheelVal) {
        segments.push_back({stopAngle, isJackpot(value) ? "JACKPOT" : multiplierLabel(std::get<int>(value))});
        stopAngle += SEGMENT_ANGLE;
    }
    return segments;
}

Variables lookOf(const MachineDefinition& definition) {
    return {{"face", definition.picture("bonus/face")},
            {"rim", definition.picture("bonus/rim")},
            {"hub", definition.picture("bonus/emblem")},
            {"hubLampRadius", "56"}};
}

} // namespace

// The wheel and the controls are looked up inside spinGame_, so that member has to be initialised
// before them.
BonusWheel::BonusWheel(slotMachine& machine, const WheelSettings& settings)
    : BonusRound(machine, {.symbol = settings.intro,
                           .words = {{"topPrize", hasJackpot(settings.ring) ? "Spin for the JACKPOT!"
                                                                            : promiseOf(topMultiplier(settings.ring))}},
                           .time = settings.introTime}),
      settings_(settings), spinGame_(addThemed("wheelPanel").child("spinGame")),
      wheel_(spinGame_.child("axle").add<PrizeWheel>(segmentsOf(settings.ring), lookOf(machine.cabinet().definition))),
      spinBtn_(spinGame_.child("spinBtn")), tapAnim_(spinGame_.child("tapAnim")),
      jackpotText_(spinGame_.child<TextField>("jackpotText")), afterWheelChannel_(spinGame_) {
    spinBtn_.onTap([this] { spinTheWheel(); });
}

void BonusWheel::spinTapped() {
    if (settings_.spinStopsAfterWheel) {
        afterWheelChannel_.stop();
    }
}

/// The wheel hides the machine's own meter, so it shows what is at stake itself.
void BonusWheel::showJackpotPlate() {
    spinGame_.child("jackpotPlate").visible = true;
    followPot_ = spinGame_.eachFrame([this] { setText(jackpotText_, jackpot().payable()); });
}

// A ring with a jackpot segment needs a machine that has the ProgressiveJackpot feature; the
// result is dereferenced unchecked.
ProgressiveJackpot& BonusWheel::jackpot() const {
    return *machine().feature<ProgressiveJackpot>();
}

// Position and alpha are set back each time, as the panel still has the values from the round
// before.
void BonusWheel::openGame() {
    spinGame_.visible = true;
    spinGame_.y = SLIDE_FROM_Y;
    spinGame_.alpha = 0;
    spinGame_.tween({.y = 0, .duration = 1s});
    spinGame_.tween({.alpha = 1, .duration = 200ms});
    wheel_.startLights();
    spinBtn_.enabled = true;
    tapAnim_.visible = true;
    if (hasJackpot(settings_.ring)) {
        showJackpotPlate();
    }
}

void BonusWheel::spinTheWheel() {
    // One turn a round: the button stays off until openGame enables it again.
    spinBtn_.enabled = false;
    tapAnim_.visible = false;
    wheel_.spinTheWheel("wheelSound", [this](std::size_t randomVal) { stoppedOn(settings_.ring.wheelVal[randomVal]); });
}

void BonusWheel::stoppedOn(const Ring::Value& value) {
    afterWheelChannel_.play("afterWheel");
    jackpotWon_ = isJackpot(value);
    if (jackpotWon_) {
        // The pot is read once. It can go on growing until the player collects, so the plate stops
        // following it and shows the same amount as the pop-up.
        const Credits pot = jackpot().payable();
        followPot_.stop();
        setText(jackpotText_, pot);
        showPrize("wheelBonusPop", 1, pot, {{"title", "JACKPOT!"}});
    } else {
        const int multiplier = std::get<int>(value);
        // A bet of 100 on the segment 50 offers 5000.
        showPrize("wheelBonusPop", multiplier, machine().betMoney() * multiplier);
    }
}

void BonusWheel::closeGame() {
    spinGame_.visible = false;
    wheel_.stopLights();
    followPot_.stop();
    // Clears the mark as it reads it, so a later round without a jackpot leaves the pot alone.
    if (std::exchange(jackpotWon_, false)) {
        jackpot().resetProgressive();
    }
}

} // namespace quellory
