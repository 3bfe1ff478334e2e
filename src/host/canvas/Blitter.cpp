/*
 * Draws quads through an SDL renderer, in one of two ways. On a hardware renderer they become
 * triangles, already cut to the visible pieces, and gather in corners_ until the texture or the
 * blend changes or flush is called. A software renderer gets each quad at once, as a plain
 * rectangle or copy where its matrix allows. Whoever draws must flush at the end, and before
 * drawing to the renderer by other means.
 */
#include "host/canvas/Blitter.h"

#include <algorithm>
#include <numbers>

namespace quellory {
namespace {

using Polygon = std::vector<Point>;

SDL_Color colourOf(const Quad& quad) {
    return {quad.colour.red, quad.colour.green, quad.colour.blue, quad.opacity()};
}

SDL_FPoint narrowed(Point point) {
    return {static_cast<float>(point.x), static_cast<float>(point.y)};
}

/// SDL refuses all the triangles if one corner lies a rounding error outside its texture.
Point withinTexture(Point share) {
    return {std::clamp(share.x, 0.0, 1.0), std::clamp(share.y, 0.0, 1.0)};
}

/// Cuts off what lies beyond `limit` along an axis: above it for a `side` of 1, below it for -1.
void cutOff(Polygon& polygon, double Point::*axis, double limit, int side) {
    // The side turns the comparison round, so one test serves both: with a limit of 10, 12 is
    // beyond for 1 and 8 for -1. A corner right on the limit stays.
    const auto beyond = [&](Point point) { return (point.*axis - limit) * side > 0; };
    // Also true of an empty polygon, which must not reach back() below.
    if (std::ranges::none_of(polygon, beyond)) {
        return;
    }
    Polygon kept;
    // One straight cut adds at most one corner to a convex outline.
    kept.reserve(polygon.size() + 1);
    // Starting from the last corner takes in the edge that closes the outline.
    Point from = polygon.back();
    for (const Point to : polygon) {
        if (beyond(from) != beyond(to)) {
            // The two ends lie on different sides, so the divisor is not zero. From 0 to 20 with a
            // limit of 15, the share is 0.75.
            const double share = (limit - from.*axis) / (to.*axis - from.*axis);
            kept.push_back({std::lerp(from.x, to.x, share), std::lerp(from.y, to.y, share)});
        }
        if (!beyond(to)) {
            kept.push_back(to);
        }
        from = to;
    }
    polygon = std::move(kept);
}

Polygon outlineWithin(const Quad& quad, const Rect& piece) {
    const Rect& part = quad.part;
    // The corners go round the quad in order, which keeps the outline convex through the mapping
    // and the cuts. The result is empty if nothing lies within the piece.
    Polygon outline{{part.x, part.y}, {part.right(), part.y}, {part.right(), part.bottom()}, {part.x, part.bottom()}};
    for (Point& corner : outline) {
        corner = quad.matrix.map(corner);
    }
    cutOff(outline, &Point::x, piece.x, -1);
    cutOff(outline, &Point::x, piece.right(), 1);
    cutOff(outline, &Point::y, piece.y, -1);
    cutOff(outline, &Point::y, piece.bottom(), 1);
    return outline;
}

bool keepsRightAngles(const Matrix& matrix) {
    constexpr double tolerance = 1e-6;
    // The dot product of the mapped axes: 0 for a turn, even with unequal scales, but 0.5 for a
    // slant with a, c and d of 1, 0.5 and 1.
    return std::abs(matrix.a * matrix.c + matrix.b * matrix.d) < tolerance;
}

SDL_RendererFlip flipping(bool across, bool down) {
    return static_cast<SDL_RendererFlip>((across ? SDL_FLIP_HORIZONTAL : 0) | (down ? SDL_FLIP_VERTICAL : 0));
}

} // namespace

SDL_Rect snapped(const Rect& rect) {
    // Not quite a half, so that rounding errors cannot send one edge both ways.
    const auto nearest = [](double edge) { return static_cast<int>(std::floor(edge + 0.499)); };
    const int left = nearest(rect.x);
    const int top = nearest(rect.y);
    // Rounds the edges, not the size, so neighbours that share an edge at 10.6 both put it at 11,
    // with neither gap nor overlap.
    return {left, top, nearest(rect.right()) - left, nearest(rect.bottom()) - top};
}

bool isSoftware(SDL_Renderer& renderer) {
    SDL_RendererInfo info{};
    SDL_GetRendererInfo(&renderer, &info);
    return (info.flags & SDL_RENDERER_SOFTWARE) != 0;
}

Blitter::Blitter(SDL_Renderer& renderer) : renderer_(renderer), software_(isSoftware(renderer)) {}

void Blitter::draw(const Quad& quad, const SDL_Rect& clip, std::span<const SDL_Rect> pieces) {
    if (!corners_.empty() && (quad.texture != texture_ || quad.blend != blend_)) {
        // One call to SDL takes a single texture and blend. This must happen before the two fields
        // change, since flush still draws with the old ones.
        flush();
    }
    texture_ = quad.texture;
    blend_ = quad.blend;
    if (!software_) {
        // The pieces do the clipping here, so `clip` goes unused and quads with different clips
        // can share a batch.
        addTriangles(quad, pieces);
    } else if (quad.texture != nullptr ? keepsRightAngles(quad.matrix) : quad.matrix.upright()) {
        // SDL can turn a copy but not a fill, hence the stricter test for quads without a texture.
        setBlend();
        SDL_RenderSetClipRect(&renderer_, &clip);
        drawRectangle(quad);
        SDL_RenderSetClipRect(&renderer_, nullptr);
    } else {
        addTriangles(quad, std::span(&clip, 1));
        // Nothing is left waiting on a software renderer, so triangles and direct rectangles keep
        // their order.
        flush();
    }
}

void Blitter::flush() {
    if (!corners_.empty()) {
        setBlend();
        // Without indices, each three corners in turn make a triangle.
        SDL_RenderGeometry(&renderer_, texture_, corners_.data(), static_cast<int>(corners_.size()), nullptr, 0);
        corners_.clear();
    }
}

void Blitter::setBlend() const {
    // SDL takes the blend from the texture if there is one, and otherwise from the renderer.
    if (texture_ != nullptr) {
        SDL_SetTextureBlendMode(texture_, blend_);
    } else {
        SDL_SetRenderDrawBlendMode(&renderer_, blend_);
    }
}

void Blitter::addTriangles(const Quad& quad, std::span<const SDL_Rect> pieces) {
    // Stays 1 without a texture, which keeps the division below harmless.
    int width = 1;
    int height = 1;
    if (quad.texture != nullptr) {
        SDL_QueryTexture(quad.texture, nullptr, nullptr, &width, &height);
    }
    // Reads from right to left: from the target back to the quad, on to pixels of the texture,
    // then to shares of its size. A point at 10 in the quad, with its corner at 40 in a texture
    // 200 wide, gives 0.25. Cut corners are mapped the same way, so cutting does not stretch the
    // picture.
    const Matrix toTexture = Matrix{.a = 1.0 / width, .d = 1.0 / height} *
                             Matrix::shifting(quad.corner.x, quad.corner.y) * quad.matrix.inverted();
    const SDL_Color colour = colourOf(quad);
    const auto add = [&](Point corner) {
        corners_.push_back({narrowed(corner), colour, narrowed(withinTexture(toTexture.map(corner)))});
    };
    if (quad.matrix.upright()) {
        // The quad is a rectangle on the target, and so is what lies of it in each piece.
        const Rect reach = quad.matrix.map(quad.part);
        for (const SDL_Rect& piece : pieces) {
            const Rect within = reach.intersected(toRect(piece));
            if (within.width > 0 && within.height > 0) {
                const Point topRight{within.right(), within.y};
                const Point bottomLeft{within.x, within.bottom()};
                // Two triangles that share the diagonal from top right to bottom left.
                for (const Point corner : {Point{within.x, within.y}, topRight, bottomLeft, topRight,
                                           Point{within.right(), within.bottom()}, bottomLeft}) {
                    add(corner);
                }
            }
        }
    } else {
        for (const SDL_Rect& piece : pieces) {
            const Polygon outline = outlineWithin(quad, toRect(piece));
            // A fan from the first corner, which works because the outline is convex: five corners
            // give three triangles, and fewer than three give none.
            for (std::size_t i = 2; i < outline.size(); ++i) {
                for (const Point corner : {outline.front(), outline[i - 1], outline[i]}) {
                    add(corner);
                }
            }
        }
    }
}

void Blitter::drawRectangle(const Quad& quad) const {
    const Matrix& matrix = quad.matrix;
    // Placed by its middle, because SDL turns a copy about the centre of its area. The area is the
    // quad scaled but not yet turned.
    const Point middle = matrix.map(quad.part.centre());
    const Size size{quad.part.width * matrix.stretchX(), quad.part.height * matrix.stretchY()};
    const SDL_Rect area = snapped({middle.x - size.width / 2, middle.y - size.height / 2, size.width, size.height});
    // A thin quad can vanish in the snapping: from 10 to 10.4, both edges land on 10.
    if (SDL_RectEmpty(&area) == SDL_TRUE) {
        return;
    }
    const SDL_Color colour = colourOf(quad);
    if (quad.texture == nullptr) {
        SDL_SetRenderDrawColor(&renderer_, colour.r, colour.g, colour.b, colour.a);
        SDL_RenderFillRect(&renderer_, &area);
        return;
    }
    // These stay with the texture, so they are set for each copy.
    SDL_SetTextureColorMod(quad.texture, colour.r, colour.g, colour.b);
    SDL_SetTextureAlphaMod(quad.texture, colour.a);
    const SDL_Rect part =
        snapped({quad.part.x + quad.corner.x, quad.part.y + quad.corner.y, quad.part.width, quad.part.height});
    if (!matrix.upright()) {
        const double degrees = std::atan2(matrix.b, matrix.a) * 180 / std::numbers::pi;
        // A negative determinant means a mirror image. The angle already settles where the x axis
        // points, so the flip goes to the y axis; SDL flips before it turns.
        const bool mirrored = matrix.a * matrix.d < matrix.b * matrix.c;
        SDL_RenderCopyEx(&renderer_, quad.texture, &part, &area, degrees, nullptr, flipping(false, mirrored));
    } else if (matrix.a < 0 || matrix.d < 0) {
        // With no turn, a negative scale is just a flip along its axis.
        SDL_RenderCopyEx(&renderer_, quad.texture, &part, &area, 0, nullptr, flipping(matrix.a < 0, matrix.d < 0));
    } else {
        SDL_RenderCopy(&renderer_, quad.texture, &part, &area);
    }
}

} // namespace quellory
