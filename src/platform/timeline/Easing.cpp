#include "platform/timeline/Easing.h"

#include <cmath>
#include <numbers>

namespace quellory::ease {
namespace {

/// Makes a back easing swing a tenth of the way past its end.
constexpr double BACK_SWING = 1.70158;

double swingIn(double t, double swing) {
    return t * t * ((swing + 1) * t - swing);
}

/// Runs an ease-in over the first half and its mirror image over the second.
double inThenOut(double t, Easing in) {
    return t < 0.5 ? in(2 * t) / 2 : 1 - in(2 - 2 * t) / 2;
}

} // namespace

double linear(double t) {
    return t;
}

double quadOut(double t) {
    return t * (2 - t);
}

double sineInOut(double t) {
    return (1 - std::cos(t * std::numbers::pi)) / 2;
}

double strongOut(double t) {
    const double left = 1 - t;
    return 1 - left * left * left * left * left;
}

double backIn(double t) {
    return swingIn(t, BACK_SWING);
}

double backOut(double t) {
    return 1 - backIn(1 - t);
}

double backInOut(double t) {
    return inThenOut(t, [](double half) { return swingIn(half, BACK_SWING * 1.525); });
}

double bounceOut(double t) {
    // A fall and three rebounds, each half as long and a quarter as high as the one before.
    const double fall = t * 2.75;
    if (fall < 1) {
        return fall * fall;
    }
    const double halfSpan = fall < 2 ? 0.5 : fall < 2.5 ? 0.25 : 0.125;
    const double fromPeak = fall - (3 - 3 * halfSpan);
    return 1 - halfSpan * halfSpan + fromPeak * fromPeak;
}

double expoInOut(double t) {
    return inThenOut(t, [](double half) { return half == 0 ? 0 : std::exp2(10 * (half - 1)); });
}

} // namespace quellory::ease
