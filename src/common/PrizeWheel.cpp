/*
 * Draws a prize wheel, runs its light show and spins it to a random segment. The stop angles given
 * at construction place the labels and also set where a spin ends, so the two agree. The lights
 * run on endless tweens and on a chase that restarts itself, independently of the spin.
 */
#include "common/PrizeWheel.h"

#include "common/Loops.h"
#include "platform/display/Stage.h"

#include <cmath>

namespace quellory {
namespace {

constexpr double FULL_TURN = 360;
constexpr int TURNS_PER_SPIN = 4;
constexpr Duration SPIN_TIME = 7s;

constexpr int RIM_LIGHTS = 6;
/// One more inner light stays lit.
constexpr int CHASING_LIGHTS = 5;
constexpr Duration BLINK = 250ms;

void pulse(DisplayObject& light, double dimmest, Duration fade, Duration delay = {}) {
    light.alpha = 1;
    swing(light, {.alpha = dimmest, .duration = fade, .delay = delay});
}

} // namespace

// Needs at least one segment: the first one aligns the face, and a spin draws an index below the
// count.
PrizeWheel::PrizeWheel(Stage& stage, std::vector<Segment> segments, const Variables& look)
    : Clip(stage, "prizeWheel", look), segments_(std::move(segments)), wheel_(child("wheel")),
      wheelSoundChannel_(*this) {
    // The face is drawn with a wedge pointing up.
    wheel_.child<DisplayObject>("wheelFace").rotation = -segments_.front().stopAngle;
    // Each label is turned back by its stop angle, so the two cancel out when the wheel rests
    // there: a segment at 30 has its label at -30.
    for (const Segment& segment : segments_) {
        wheel_.add<Clip>("wheelLabel", Variables{{"label", segment.label}}).rotation = -segment.stopAngle;
    }
}

void PrizeWheel::startLights() {
    // Ends earlier tweens first, so that calling this twice does not stack endless ones on the
    // same lights.
    stopLights();
    revolve(child("wheelLight"), 1500ms);
    for (int light = 1; light <= RIM_LIGHTS; ++light) {
        // Even lights start one blink late, so neighbours alternate.
        pulse(child("roundLight", light), 0.5, BLINK, light % 2 == 0 ? BLINK : Duration::zero());
    }
    pulse(child("yellowLight"), 0, 500ms);
    tweenAllLights();
}

void PrizeWheel::stopLights() {
    child("wheelLight").stopTweens();
    child("yellowLight").stopTweens();
    for (const char* group : {"wheelLight", "insideLight"}) {
        for (const auto& light : child(group).children()) {
            light->stopTweens();
        }
    }
}

void PrizeWheel::tweenAllLights() {
    // The lights go out one by one, 250 ms apart, and all return together from 1250 ms on. Only
    // the last one restarts the chase, so each round of 1.5 s begins once.
    for (int number = 1; number <= CHASING_LIGHTS; ++number) {
        Clip& light = child("insideLight", number);
        light.alpha = 1;
        light.tween({.alpha = 0, .duration = BLINK, .delay = BLINK * (number - 1)});
        light.tween({.alpha = 1,
                     .duration = BLINK,
                     .delay = BLINK * CHASING_LIGHTS,
                     .onComplete = number == CHASING_LIGHTS ? Action([this] { tweenAllLights(); }) : Action()});
    }
}

void PrizeWheel::spinTheWheel(const std::string& wheelSoundPlay, std::function<void(std::size_t)> onStopped) {
    wheelSoundChannel_.play(wheelSoundPlay);
    // The result is settled before the wheel moves; the tween merely shows it.
    const auto drawn = static_cast<std::size_t>(stage().random().below(static_cast<int>(segments_.size())));
    // Drops whole turns without a visible jump: 1530 becomes 90. Otherwise the next spin, whose
    // target is absolute, would start near its end and hardly move.
    wheel_.rotation = std::remainder(wheel_.rotation, FULL_TURN);
    wheel_.tween({.rotation = TURNS_PER_SPIN * FULL_TURN + segments_[drawn].stopAngle,
                  .duration = SPIN_TIME,
                  .ease = ease::strongOut,
                  .onComplete = [this, drawn, onStopped = std::move(onStopped)] {
                      wheelSoundChannel_.stop();
                      onStopped(drawn);
                  }});
}

} // namespace quellory
