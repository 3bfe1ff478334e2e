#pragma once

#include "platform/display/Stage.h"

#include <optional>

namespace quellory {

/// Chooses where the random player taps. Anything that takes a tap may be chosen, but the buttons
/// that move the game on are favourites, so that play gets as far as the rare things.
class Finger {
public:
    Finger(Stage& stage, Random& random) : stage_(stage), random_(random) {}

    /// A point on something that would act on a tap, if there is any. `urgeToLeave` is the weight of
    /// the buttons that leave a screen, where a plain button has 1.
    std::optional<Point> onSomething(double urgeToLeave);
    Point anywhere() { return pointIn(STAGE_AREA); }

private:
    Point pointIn(const Rect& area);

    Stage& stage_;
    Random& random_;
};

} // namespace quellory
