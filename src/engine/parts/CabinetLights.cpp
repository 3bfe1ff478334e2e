/*
 * Sets the machine's looping lights going and removes the ones that its definition leaves out,
 * with startSweep building the moving band from a mask and an endless tween.
 */
#include "engine/parts/CabinetLights.h"

#include "common/Loops.h"

namespace quellory {

void startCabinetLights(const Cabinet& cabinet) {
    // Out of step with each other, so that the cabinet never looks still.
    constexpr int firstFrames[] = {35, 15, 17, 2, 20};
    int number = 0;
    for (const int frame : firstFrames) {
        // Numbers count from 1, so light 1 starts on frame 35 and light 5 on frame 20.
        cabinet.screen.child("light", ++number).gotoAndPlay(frame);
    }

    Clip& reelAnim = cabinet.screen.child("reelAnim");
    if (const auto& sweep = cabinet.definition.reelLightSweep) {
        startSweep(reelAnim.child<DisplayObject>("reelLight"), reelAnim.child<DisplayObject>("masker"), *sweep);
    } else {
        reelAnim.remove();
    }

    for (const char* name : {"titleLight", "payChartLight"}) {
        auto& light = cabinet.screen.child<DisplayObject>(name);
        if (cabinet.definition.titleLightPulse) {
            swing(light, {.alpha = 0, .duration = 1s});
        } else {
            light.remove();
        }
    }
}

void startSweep(DisplayObject& reelLight, DisplayObject& masker, const ReelLightSweep& sweep) {
    if (sweep.reversed) {
        masker.setMask(reelLight, MaskEdge::soft);
    } else {
        reelLight.setMask(masker, MaskEdge::soft);
    }
    // The tween runs from the current y, so the start is set first: with a toY of 147 the band
    // travels from -147 to 147.
    masker.y = -sweep.toY;
    masker.tween({.y = sweep.toY, .duration = sweep.period, .repeat = Tween::FOREVER});
}

} // namespace quellory
