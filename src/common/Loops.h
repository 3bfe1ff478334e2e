#pragma once

#include "platform/display/DisplayObject.h"

namespace quellory {

// The two endless motions that decorations are made of. They end with the object or with its `stopTweens`.

/// Runs `tween` there and back, again and again.
inline void swing(DisplayObject& object, Tween tween) {
    tween.repeat = Tween::FOREVER;
    tween.yoyo = true;
    object.tween(std::move(tween));
}

/// Turns the object clockwise from upright, once round in each `period`.
inline void revolve(DisplayObject& object, Duration period) {
    object.rotation = 0;
    object.tween({.rotation = 360, .duration = period, .ease = ease::linear, .repeat = Tween::FOREVER});
}

} // namespace quellory
