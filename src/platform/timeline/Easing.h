#pragma once

namespace quellory {

/// Turns the share of a tween's time that has passed into the share of its way that is done.
using Easing = double (*)(double);

namespace ease {

double linear(double t);
/// The default.
double quadOut(double t);
double sineInOut(double t);
/// The fifth power: a fast start and a long crawl, as of a wheel running down.
double strongOut(double t);
double backIn(double t);
double backOut(double t);
double backInOut(double t);
double bounceOut(double t);
double expoInOut(double t);

} // namespace ease
} // namespace quellory
