#pragma once

#include <cmath>

namespace quellory {

struct Point {
    double x = 0;
    double y = 0;

    bool operator==(const Point&) const = default;
};

struct Size {
    double width = 0;
    double height = 0;
};

/// An upright rectangle; y grows downwards.
struct Rect {
    double x = 0;
    double y = 0;
    double width = 0;
    double height = 0;

    static Rect centred(Size size) { return {-size.width / 2, -size.height / 2, size.width, size.height}; }

    double right() const { return x + width; }
    double bottom() const { return y + height; }
    Point centre() const { return {x + width / 2, y + height / 2}; }
    bool empty() const { return width <= 0 || height <= 0; }
    bool contains(Point point) const { return point.x >= x && point.x < right() && point.y >= y && point.y < bottom(); }

    Rect united(const Rect& other) const;
    Rect intersected(const Rect& other) const;

    bool operator==(const Rect&) const = default;
};

/// Takes points from an object's own coordinates to those of an ancestor.
struct Matrix {
    double a = 1;
    double b = 0;
    double c = 0;
    double d = 1;
    double tx = 0;
    double ty = 0;

    /// Scales, then turns clockwise, then moves.
    static Matrix placing(Point position, double scaleX, double scaleY, double degrees);
    static Matrix shifting(double dx, double dy) { return {.tx = dx, .ty = dy}; }

    bool upright() const { return b == 0 && c == 0; }
    /// How long a unit along either axis becomes.
    double stretchX() const { return std::sqrt(a * a + b * b); }
    double stretchY() const { return std::sqrt(c * c + d * d); }

    /// The matrix that applies `inner` first and then this one.
    Matrix operator*(const Matrix& inner) const;
    Point map(Point point) const { return {a * point.x + c * point.y + tx, b * point.x + d * point.y + ty}; }
    /// The upright rectangle around the mapped one.
    Rect map(const Rect& rect) const;
    /// The matrix that undoes this one.
    Matrix inverted() const;

    bool operator==(const Matrix&) const = default;
    /// The way back. For an object scaled to nothing it gives a point that lies in no rectangle.
    Point unmap(Point point) const;
};

/// The authored stage. Every position in the game is in these units, whatever the screen.
inline constexpr Rect STAGE_AREA{0, 0, 480, 800};

} // namespace quellory
