/*
 * Draws the children clipped to the window and, with a period above 0, repeats each at every
 * vertical shift that touches it.
 */
#include "platform/display/ScrollWindow.h"

#include <cmath>

namespace quellory {

void ScrollWindow::drawContent(Canvas& canvas, const Paint& paint) {
    canvas.drawClipped(paint.matrix.map(bounds()), [&] {
        for (const auto& strip : children()) {
            if (period > 0) {
                drawWrapped(*strip, canvas, paint);
            } else {
                strip->draw(canvas, paint);
            }
        }
    });
}

void ScrollWindow::drawWrapped(DisplayObject& strip, Canvas& canvas, const Paint& paint) const {
    const Rect window = bounds();
    const Rect content = strip.toParent().map(strip.bounds());
    // For a window from 0 to 100, content from 0 to 40 and period 50, first is ceil(-0.8) = 0 and
    // last is 2, so copies start at 0, 50 and 100.
    const auto first = std::lround(std::ceil((window.y - content.bottom()) / period));
    const auto last = std::lround(std::floor((window.bottom() - content.y) / period));
    for (auto copy = first; copy <= last; ++copy) {
        Paint shifted = paint;
        // The shift is applied inside the window's matrix, so the period is in the window's own
        // units.
        shifted.matrix = paint.matrix * Matrix::shifting(0, static_cast<double>(copy) * period);
        strip.draw(canvas, shifted);
    }
}

} // namespace quellory
