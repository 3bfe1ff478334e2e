/*
 * Moves the picture strips and reads the result back from where they stand. The sharp strip's y is
 * the only record of a reel's position: stop() turns it into half cells and symbol() looks that up
 * in the strip map. A landing goes in order: turn() with the overshoot, placeOn() if another stop
 * is wanted, then shakeTween() to take the overshoot back. The streaked strip is lined up with the
 * sharp one again at the start of each move.
 */
#include "engine/parts/Reel.h"

#include "platform/display/Picture.h"
#include "platform/display/ScrollWindow.h"

#include <cmath>

namespace quellory {
namespace {

constexpr Duration BOUNCE_TIME = 150ms;

} // namespace

Drum::Drum(const DisplayObject& screen, int number)
    : reelWindow(screen.child<ScrollWindow>("reelWindow", number)), strip(screen.child("strip", number)),
      blurWindow_(screen.child<ScrollWindow>("blurWindow", number)), blurStrip_(screen.child("blurStrip", number)) {
    show(true, false);
}

void Drum::fill(const std::vector<std::string>& pictures, double firstY, double cellHeight, double scale) {
    const auto hang = [&](Clip& on, const std::string& source, double y) {
        auto& picture = on.add<Picture>(source);
        picture.name = source.substr(source.rfind('/') + 1);
        picture.y = y;
        picture.setScale(scale);
    };
    for (std::size_t cell = 0; cell < pictures.size(); ++cell) {
        const double y = firstY + static_cast<double>(cell) * cellHeight;
        hang(strip, pictures[cell], y);
        hang(blurStrip_, pictures[cell] + "Streak", y);
    }
    reelWindow.period = blurWindow_.period = static_cast<double>(pictures.size()) * cellHeight;
}

void Drum::centreOn(double x) {
    reelWindow.x = blurWindow_.x = x;
}

void Drum::show(bool sharp, bool streaked) {
    strip.alpha = sharp ? 1 : 0;
    blurStrip_.alpha = streaked ? 1 : 0;
}

void Drum::move(double distance, Duration duration, Action onArrived) {
    // The strip may have bounced or been placed since the two last moved together.
    blurStrip_.stopTweens();
    blurStrip_.y = strip.y;
    Tween down{.y = strip.y + distance, .duration = duration, .ease = ease::linear};
    blurStrip_.tween(down);
    // Set after the streaked strip has taken its copy, so that onArrived runs once.
    down.onComplete = std::move(onArrived);
    strip.tween(std::move(down));
}

Reel::Reel(const Cabinet& cabinet, int number)
    : number(number), definition_(cabinet.definition), drum_(cabinet.screen, number) {
    std::vector<std::string> pictures;
    for (const SymbolId symbol : definition_.stripMap.strips.at(number - 1)) {
        pictures.push_back(definition_.symbolPicture(symbol));
    }
    const double anchor = definition_.thirdSpinLanding.anchor;
    drum_.fill(pictures, PAY_LINE_Y - anchor, definition_.cellHeight, definition_.symbolScale);
    drum_.centreOn(definition_.pulsePositions.at(number - 1).rest);
    // The pictures hang at PAY_LINE_Y less the anchor, so with the strip at the anchor the first
    // one is on the pay line.
    drum_.strip.y = anchor;
}

Stop Reel::stop() const {
    // The overshoot is less than a quarter of a cell, so the reading is the same before and after the bounce.
    const double length = definition_.maxSegments() * definition_.cellHeight;
    // A strip that has moved down by 320 from the anchor, with cells of 160, reads -4 half cells
    // before wrapped().
    const double offset = std::fmod(definition_.thirdSpinLanding.anchor - drum_.strip.y, length);
    return Stop{static_cast<int>(std::lround(offset / halfCell()))}.wrapped(definition_.maxSegments());
}

SymbolId Reel::symbol() const {
    return definition_.stripMap.symbolAt(number - 1, stop());
}

void Reel::turn(int halves, bool landing, Duration duration, Action onArrived) {
    const double distance = halves * halfCell() + (landing ? Drum::OVERSHOOT : 0);
    drum_.show(held, !held);
    // A held reel still runs a tween of no distance, so onArrived comes when it would for a
    // turning one.
    drum_.move(held ? 0 : distance, duration, std::move(onArrived));
}

void Reel::placeOn(Stop stop) {
    // The overshoot is added because shakeTween() is still to subtract it.
    drum_.strip.y = definition_.thirdSpinLanding.anchor + Drum::OVERSHOOT - stop.halves * halfCell();
}

void Reel::shakeTween(Action onRest) {
    if (held) {
        onRest();
        return;
    }
    drum_.strip.tween({.y = drum_.strip.y - Drum::OVERSHOOT,
                       .duration = BOUNCE_TIME,
                       .ease = ease::linear,
                       .onComplete = std::move(onRest)});
}

void Reel::slideTo(Stop target, Duration delay, Duration duration) {
    // A higher stop means a smaller y, so from 6 to 7 half cells the strip goes up by 80 when a
    // cell is 160. The stop is read now, not after the delay.
    drum_.strip.tween({.y = drum_.strip.y + (stop().halves - target.halves) * halfCell(),
                       .duration = duration,
                       .delay = delay,
                       .ease = ease::linear});
}

} // namespace quellory
