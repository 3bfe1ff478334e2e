/*
 * Takes the daily wheel from its one spin to the payout. A single table supplies both the labels
 * on the wheel and the credits paid, so the segment index that the wheel reports is enough to find
 * the prize. The result page keeps that prize until the player collects it, and then passes it to
 * the owner's callback.
 */
#include "shell/bonuses/dailySpin.h"

#include "common/CreditsText.h"
#include "common/Loops.h"
#include "platform/display/Stage.h"
#include "platform/display/TextField.h"

namespace quellory {
namespace {

struct DailyPrize {
    double stopAngle;
    Credits credits;
};

constexpr DailyPrize DAILY_PRIZES[] = {
    {15, 10'000}, {45, 3'000},  {75, 1'000},   {105, 50'000}, {135, 12'000}, {165, 20'000},
    {195, 7'000}, {225, 3'000}, {255, 25'000}, {285, 2'000},  {315, 5'000},  {345, 4'000},
};

std::vector<PrizeWheel::Segment> dailySegments() {
    std::vector<PrizeWheel::Segment> segments;
    // The segments must keep the table's order, because the prize is looked up by segment index:
    // segment 3 stops at 105 and pays 50,000.
    for (const DailyPrize& prize : DAILY_PRIZES) {
        segments.push_back({prize.stopAngle, withThousands(prize.credits)});
    }
    return segments;
}

} // namespace

dailySpin::dailySpin(Stage& stage, std::function<void(Credits)> onCollected)
    : Clip(stage, "dailySpin"), wheel_(child("wheelStand").add<PrizeWheel>(dailySegments())),
      bonusSpinBtn_(child("bonusSpinBtn")), onCollected_(std::move(onCollected)) {
    wheel_.startLights();
    revolve(child("dailyLight"), 3s);
    bonusSpinBtn_.onTap([this] { spinTheWheel(); });
}

void dailySpin::spinTheWheel() {
    bonusSpinBtn_.gotoAndStop("used");
    // Stops a second tap from starting another spin.
    bonusSpinBtn_.enabled = false;
    wheel_.spinTheWheel("wheelSoundLobby", [this](std::size_t segment) { showPrize(DAILY_PRIZES[segment].credits); });
}

void dailySpin::showPrize(Credits prize) {
    stage().playSound("afterWheel");
    gotoAndStop("result");
    child("prizePanel").play();
    child<TextField>("winningText").setText(withThousands(prize));
    child("collectBtn").onTap([this, prize] {
        remove();
        onCollected_(prize);
    });
}

} // namespace quellory
