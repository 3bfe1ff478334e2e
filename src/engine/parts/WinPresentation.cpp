/*
 * Runs a win show as a loop on each winning reel. start picks the clip's frame and calls
 * beepSymbols, which lights the cabinet and starts a pulse or a blink; when that tween completes,
 * it calls beepSymbols again. The loop ends when the reel's beeps are used up, or when clear or
 * holdStill stops its tweens. The lights and the shade are shared by the three reels, while the
 * beep count is kept for each reel.
 */
#include "engine/parts/WinPresentation.h"

#include "platform/display/Picture.h"

namespace quellory {
namespace {

constexpr std::uint32_t LIGHT_COLOURS[] = {0xFFFFFF, 0xFF0000, 0x6633FF, 0xFFCC00,
                                           0xFF66FF, 0xFF6600, 0x33CC00, 0x00FFFF};

constexpr double SMALL_SCALE = 1.1;
/// What is left of the shade on the reels during a small win; a big win clears it.
constexpr double SMALL_SHADE = 0.7;

std::string winLabel(const MachineDefinition& machine, std::size_t reelIndex, Stop stop) {
    // A machine with winFrames numbers its win frames by that map, so different symbols can share
    // one label.
    const StripMap& numbers = machine.winFrames ? *machine.winFrames : machine.stripMap;
    return stop.isBlank() ? "empty" : "animation" + std::to_string(numbers.symbolAt(reelIndex, stop));
}

/// Gives a win clip one labelled frame for each thing that its reel can show.
void addWinFrames(Clip& animation, const MachineDefinition& machine, std::size_t reelIndex) {
    int frame = 1;
    for (int cell = 0; cell < machine.maxSegments(); ++cell) {
        const std::string label = winLabel(machine, reelIndex, Stop::at(cell));
        // Symbols that come up again on the strip share the frame made at their first cell. Six
        // different labels over eleven cells take frames 2 to 7; frame 1 gets no win label, and
        // the sparkles stay off it.
        if (animation.hasLabel(label)) {
            continue;
        }
        animation.addLabel(label, ++frame);
        if (machine.highlight.showsSymbol) {
            const SymbolId symbol = machine.stripMap.symbolAt(reelIndex, Stop::at(cell));
            auto& picture = animation.add<Picture>(machine.symbolPicture(symbol));
            picture.name = "symbol" + std::to_string(symbol);
            picture.setScale(machine.symbolScale);
            picture.showOnFrames(frame, frame);
        }
    }
    // Without a symbol of its own on top, the glow lies over the reel's, and must keep clear of it.
    const double glowScale = machine.highlight.showsSymbol ? 1 : 1.2;
    animation.child<DisplayObject>("winGlow").setScale(machine.symbolScale * glowScale);
    auto& sparkles = animation.add<Clip>("winSparkles");
    sparkles.setScale(machine.symbolScale);
    sparkles.showOnFrames(2, frame);
}

} // namespace

WinPresentation::WinPresentation(const Cabinet& cabinet)
    : cabinet_(cabinet), highlight_(cabinet.definition.highlight), reels_{bindReel(1), bindReel(2), bindReel(3)},
      lightBulb_(cabinet.screen.child("lightBulb")), bgOverlay_(cabinet.screen.child("bgOverlay")),
      colorOver_(cabinet.screen.child("colorOver")) {
    clear();
}

// Called while reels_ is being initialised, so cabinet_ must stay declared before reels_. Reel
// numbers start at 1 and positions at 0.
WinPresentation::ReelShow WinPresentation::bindReel(int number) const {
    const MachineDefinition& machine = cabinet_.definition;
    const ReelShow reel{.animation = cabinet_.screen.child("animation", number),
                        .glaze = cabinet_.screen.child("glaze", number),
                        .reelWindow = cabinet_.screen.child<DisplayObject>("reelWindow", number),
                        .position = machine.pulsePositions.at(number - 1)};
    addWinFrames(reel.animation, machine, number - 1);
    reel.glaze.x = reel.position.rest;
    reel.glaze.setScale(machine.symbolScale);
    return reel;
}

void WinPresentation::start(const Outcome& outcome, const Stops& stops, bool big) {
    lightBulbNumber_ = outcome.light;
    big_ = big || highlight_.everyWinIsBig;
    // The count starts again so that the first flash of this win fades the shade. If no reel
    // animates, no light comes on.
    totalBeeps_ = 0;
    for (std::size_t i = 0; i < REEL_COUNT; ++i) {
        reels_[i].animation.gotoAndStop(winLabel(cabinet_.definition, i, stops[i]));
        reels_[i].beeps = 0;
        if (outcome.shouldAnimate[i]) {
            beepSymbols(reels_[i]);
        }
    }
}

void WinPresentation::clear() {
    for (ReelShow& reel : reels_) {
        rest(reel);
        reel.animation.gotoAndStop("empty");
    }
    lightsOut();
    bgOverlay_.alpha = 1;
}

void WinPresentation::holdStill() {
    for (ReelShow& reel : reels_) {
        standStill(reel);
    }
}

void WinPresentation::beepSymbols(ReelShow& reel) {
    // The count goes up on entry: with 3 beeps allowed, calls 1 to 3 each show one and the fourth
    // puts the reel to rest. Under UNTIL_NEXT_SPIN the count is not touched and the loop has no
    // end of its own.
    if (highlight_.beeps != Highlight::UNTIL_NEXT_SPIN && ++reel.beeps > highlight_.beeps) {
        rest(reel);
        lightsOut();
        // Set after lightsOut, which stops the fade that might still be changing this alpha.
        bgOverlay_.alpha = 0;
        return;
    }
    reel.animation.alpha = 1;
    if (!big_) {
        reel.glaze.visible = true;
        reel.glaze.gotoAndPlay(1);
    }
    if (highlight_.blinkFade) {
        blink(reel, *highlight_.blinkFade);
    } else {
        pulse(reel);
    }
    flashLights();
}

void WinPresentation::pulse(ReelShow& reel) {
    // The reel itself is hidden while its enlarged copy moves; rest shows it again.
    reel.reelWindow.alpha = 0;
    reel.animation.tween({.x = big_ ? reel.position.big : reel.position.small,
                          .scale = big_ ? highlight_.bigScale : SMALL_SCALE,
                          .duration = 1s,
                          .ease = ease::bounceOut});
    // Both tweens are started together, so the delay must outlast the first one's second, or the
    // two would fight over position and scale. One beat takes 1100 ms + 1 s = 2.1 s, and only this
    // tween carries the loop on.
    reel.animation.tween({.x = reel.position.rest,
                          .scale = 1,
                          .duration = 1s,
                          .delay = 1100ms,
                          .ease = ease::linear,
                          .onComplete = [this, &reel] { beepSymbols(reel); }});
}

// The symbol stands for 300 ms and then fades; beepSymbols sets its alpha back to 1. With a fade
// of 500 ms a beat takes 800 ms.
void WinPresentation::blink(ReelShow& reel, Duration fade) {
    reel.animation.tween(
        {.alpha = 0, .duration = fade, .delay = 300ms, .ease = ease::linear, .onComplete = [this, &reel] {
             beepSymbols(reel);
         }});
}

void WinPresentation::flashLights() {
    // totalBeeps_ counts calls from all reels, so with three winning reels only the first of three
    // calls in the opening beat starts the fade. Later calls set the shade back to full without a
    // new fade, unless clearsShadeEachBeep is set.
    const bool clearsShade = ++totalBeeps_ == 1 || highlight_.clearsShadeEachBeep;
    if (clearsShade) {
        bgOverlay_.stopTweens();
    }
    bgOverlay_.alpha = 1;
    if (clearsShade) {
        bgOverlay_.tween({.alpha = big_ ? 0 : SMALL_SHADE, .duration = 500ms, .ease = ease::backInOut});
    }

    // The light number must be from 1 to 8: less one it indexes the eight colours, and unchanged
    // it is the frame of colorOver_.
    const int light = static_cast<int>(lightBulbNumber_);
    lightBulb_.tint = colorOver_.tint = Tint::full(LIGHT_COLOURS[light - 1]);
    lightBulb_.visible = true;
    lightBulb_.gotoAndPlay(1);
    colorOver_.visible = cabinet_.definition.winOverlayShown;
    colorOver_.gotoAndStop(light);
}

void WinPresentation::standStill(ReelShow& reel) {
    reel.animation.stopTweens();
    // A stopped tween leaves the clip wherever it was, so scale and place are put back by hand.
    // Alpha is left alone here; rest is what hides the clip.
    reel.animation.setScale(1);
    reel.animation.moveTo({reel.position.rest, PAY_LINE_Y});
}

void WinPresentation::rest(ReelShow& reel) {
    standStill(reel);
    reel.animation.alpha = 0;
    reel.glaze.visible = false;
    reel.reelWindow.alpha = 1;
}

void WinPresentation::lightsOut() {
    lightBulb_.gotoAndStop("empty");
    lightBulb_.visible = false;
    colorOver_.visible = false;
    bgOverlay_.stopTweens();
}

} // namespace quellory
