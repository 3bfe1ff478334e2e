/*
 * Fills the bar on a timer, calls onFull once the bar is full and then removes the splash.
 */
#include "shell/splashScreenLoader.h"

#include <algorithm>

namespace quellory {
namespace {

constexpr Duration LOAD_TICK = 500ms;
constexpr double SHARE_PER_TICK = 0.15;

} // namespace

splashScreenLoader::splashScreenLoader(Stage& stage, Action onFull) : Clip(stage, "splashScreenLoader") {
    auto& loaderBar = child<DisplayObject>("loaderBar");
    loaderBar.scaleX = 0;
    every(LOAD_TICK, [this, &loaderBar, onFull = std::move(onFull)] {
        // Six ticks give 0.9 and the seventh is capped at 1, so the bar is full after 3.5 seconds.
        loaderBar.scaleX = std::min(loaderBar.scaleX + SHARE_PER_TICK, 1.0);
        if (loaderBar.scaleX >= 1) {
            onFull();
            remove();
        }
    });
}

} // namespace quellory
