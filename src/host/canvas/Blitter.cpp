#include "host/canvas/Blitter.h"

#include <array>
#include <numbers>

namespace quellory {
namespace {

SDL_Color colourOf(const Blitter::Ink& ink) {
    return {ink.colour.red, ink.colour.green, ink.colour.blue,
            static_cast<Uint8>(std::lround(ink.alpha * SDL_ALPHA_OPAQUE))};
}

bool isSoftware(SDL_Renderer& renderer) {
    SDL_RendererInfo info{};
    SDL_GetRendererInfo(&renderer, &info);
    return (info.flags & SDL_RENDERER_SOFTWARE) != 0;
}

bool keepsRightAngles(const Matrix& matrix) {
    constexpr double tolerance = 1e-6;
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
    return {left, top, nearest(rect.right()) - left, nearest(rect.bottom()) - top};
}

Rect toRect(const SDL_Rect& pixels) {
    const auto real = [](int whole) { return static_cast<double>(whole); };
    return {real(pixels.x), real(pixels.y), real(pixels.w), real(pixels.h)};
}

Blitter::Blitter(SDL_Renderer& renderer) : renderer_(renderer), software_(isSoftware(renderer)) {}

void Blitter::copy(SDL_Texture& texture, const SDL_Rect& part, const Rect& box, const Matrix& matrix,
                   const Ink& ink) const {
    SDL_SetTextureBlendMode(&texture, ink.blend);
    if (software_ && keepsRightAngles(matrix)) {
        const SDL_Color colour = colourOf(ink);
        SDL_SetTextureColorMod(&texture, colour.r, colour.g, colour.b);
        SDL_SetTextureAlphaMod(&texture, colour.a);
        copyRectangle(texture, part, box, matrix);
        return;
    }
    int width = 0;
    int height = 0;
    SDL_QueryTexture(&texture, nullptr, nullptr, &width, &height);
    drawTriangles(&texture, Matrix{.a = 1.0 / width, .d = 1.0 / height}.map(toRect(part)), box, matrix, ink);
}

void Blitter::fill(const Rect& box, const Matrix& matrix, const Ink& ink) const {
    SDL_SetRenderDrawBlendMode(&renderer_, ink.blend);
    if (matrix.upright()) {
        const SDL_Color colour = colourOf(ink);
        const SDL_Rect area = snapped(matrix.map(box));
        if (SDL_RectEmpty(&area) == SDL_FALSE) {
            SDL_SetRenderDrawColor(&renderer_, colour.r, colour.g, colour.b, colour.a);
            SDL_RenderFillRect(&renderer_, &area);
        }
    } else {
        drawTriangles(nullptr, {}, box, matrix, ink);
    }
}

void Blitter::drawTriangles(SDL_Texture* texture, const Rect& part, const Rect& box, const Matrix& matrix,
                            const Ink& ink) const {
    const auto corner = [&](double across, double down) {
        const auto of = [&](const Rect& rect) {
            return Point{rect.x + across * rect.width, rect.y + down * rect.height};
        };
        const auto narrowed = [](Point point) {
            return SDL_FPoint{static_cast<float>(point.x), static_cast<float>(point.y)};
        };
        return SDL_Vertex{narrowed(matrix.map(of(box))), colourOf(ink), narrowed(of(part))};
    };
    const std::array corners{corner(0, 0), corner(1, 0), corner(1, 1), corner(0, 1)};
    constexpr std::array order{0, 1, 2, 0, 2, 3};
    SDL_RenderGeometry(&renderer_, texture, corners.data(), corners.size(), order.data(), order.size());
}

void Blitter::copyRectangle(SDL_Texture& texture, const SDL_Rect& part, const Rect& box, const Matrix& matrix) const {
    const Point middle = matrix.map(box.centre());
    const Size size{box.width * matrix.stretchX(), box.height * matrix.stretchY()};
    const SDL_Rect area = snapped({middle.x - size.width / 2, middle.y - size.height / 2, size.width, size.height});
    if (SDL_RectEmpty(&area) == SDL_TRUE) {
        return;
    }
    if (!matrix.upright()) {
        const double degrees = std::atan2(matrix.b, matrix.a) * 180 / std::numbers::pi;
        const bool mirrored = matrix.a * matrix.d < matrix.b * matrix.c;
        SDL_RenderCopyEx(&renderer_, &texture, &part, &area, degrees, nullptr, flipping(false, mirrored));
    } else if (matrix.a < 0 || matrix.d < 0) {
        SDL_RenderCopyEx(&renderer_, &texture, &part, &area, 0, nullptr, flipping(matrix.a < 0, matrix.d < 0));
    } else {
        SDL_RenderCopy(&renderer_, &texture, &part, &area);
    }
}

} // namespace quellory
