/*
 * Draws a clip with a changed copy of its paint: darker when disabled, smaller and slightly darker
 * while pressed.
 */
#include "platform/display/Button.h"

#include "platform/display/Stage.h"

namespace quellory {
namespace {

constexpr double PRESSED_SCALE = 0.94;
constexpr Tint PRESSED_SHADE{Colour::hex(0x000000), 0.2};
constexpr Tint DISABLED_SHADE{Colour::hex(0x000000), 0.5};

} // namespace

void Button::drawContent(Canvas& canvas, const Paint& paint) {
    Paint look = paint;
    if (!enabled) {
        look.tint = DISABLED_SHADE.under(paint.tint);
    } else if (handlesTaps() && stage().isPressed(*this)) {
        const Point middle = bounds().centre();
        // Read from the right: middle to origin, shrink, then back. A button 100 wide thus loses 3
        // on each side.
        look.matrix = paint.matrix * Matrix::placing(middle, PRESSED_SCALE, PRESSED_SCALE, 0) *
                      Matrix::shifting(-middle.x, -middle.y);
        look.tint = PRESSED_SHADE.under(paint.tint);
    }
    Clip::drawContent(canvas, look);
}

} // namespace quellory
