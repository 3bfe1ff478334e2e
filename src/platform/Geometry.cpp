/*
 * Implements the rectangle and matrix arithmetic. Matrices are built by placing(), chained by the
 * product and undone by inverted(), which unmap() uses to bring a point back into an object's own
 * coordinates.
 */
#include "platform/Geometry.h"

#include <algorithm>
#include <cmath>
#include <numbers>

namespace quellory {

Rect Rect::united(const Rect& other) const {
    // An empty rectangle must not count, or a default one at 0, 0 would stretch the result to the
    // origin.
    if (empty() || other.empty()) {
        return empty() ? other : *this;
    }
    const double left = std::min(x, other.x);
    const double top = std::min(y, other.y);
    return {left, top, std::max(right(), other.right()) - left, std::max(bottom(), other.bottom()) - top};
}

// Rectangles that do not meet give a negative width or height, which empty() reports: a right edge
// at 10 and a left edge at 20 make a width of -10.
Rect Rect::intersected(const Rect& other) const {
    const double left = std::max(x, other.x);
    const double top = std::max(y, other.y);
    return {left, top, std::min(right(), other.right()) - left, std::min(bottom(), other.bottom()) - top};
}

Matrix Matrix::placing(Point position, double scaleX, double scaleY, double degrees) {
    if (degrees == 0) {
        return {scaleX, 0, 0, scaleY, position.x, position.y};
    }
    const double radians = degrees * std::numbers::pi / 180;
    const double cosine = std::cos(radians);
    const double sine = std::sin(radians);
    return {cosine * scaleX, sine * scaleX, -sine * scaleY, cosine * scaleY, position.x, position.y};
}

Matrix Matrix::operator*(const Matrix& inner) const {
    // The inner shift passes through this whole matrix, since it happens before this one applies.
    const Point origin = map(Point{inner.tx, inner.ty});
    return {.a = a * inner.a + c * inner.b,
            .b = b * inner.a + d * inner.b,
            .c = a * inner.c + c * inner.d,
            .d = b * inner.c + d * inner.d,
            .tx = origin.x,
            .ty = origin.y};
}

Rect Matrix::map(const Rect& rect) const {
    if (rect.empty()) {
        return {};
    }
    const Point middle = map(rect.centre());
    // Absolute values keep turned or mirrored sides from cancelling out: a quarter turn makes 10
    // by 4 into 4 by 10.
    const double width = std::abs(a) * rect.width + std::abs(c) * rect.height;
    const double height = std::abs(b) * rect.width + std::abs(d) * rect.height;
    return {middle.x - width / 2, middle.y - height / 2, width, height};
}

Matrix Matrix::inverted() const {
    const double area = a * d - b * c;
    return {d / area, -b / area, -c / area, a / area, (c * ty - d * tx) / area, (b * tx - a * ty) / area};
}

Point Matrix::unmap(Point point) const {
    // Undoing a flat matrix gives infinities or no number at all.
    return inverted().map(point);
}

} // namespace quellory
