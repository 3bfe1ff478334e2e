/*
 * Paints a line of text in three layers. The font renders a plain shape, Pen widens its edge into
 * an outline on larger paper, and the letters go on top in a colour that may change from the
 * capitals' top to the baseline. The outline only raises alpha, so the paper must hold its colour
 * beforehand.
 */
#include "host/text/Lettering.h"

#include <algorithm>

namespace quellory {
namespace {

// Tells whether all four direct neighbours are full. Nothing beyond the picture is, so a shape cut
// off at its border is outlined there too.
bool isInside(const Pixels& shape, int x, int y) {
    const auto full = [&](int nearX, int nearY) {
        return nearX >= 0 && nearY >= 0 && nearX < shape.width && nearY < shape.height &&
               shape.at(nearX, nearY).alpha == Pixel::FULL;
    };
    return full(x - 1, y) && full(x + 1, y) && full(x, y - 1) && full(x, y + 1);
}

/// A round pen that widens the edge of a shape, by fractions of a pixel too.
class Pen {
public:
    explicit Pen(double radius) {
        const int reach = static_cast<int>(std::ceil(radius));
        for (int dy = -reach; dy <= reach; ++dy) {
            for (int dx = -reach; dx <= reach; ++dx) {
                // With a radius of 1.5, a dot one pixel aside has a depth of half FULL, and one
                // two pixels aside minus half, which shows only under a pixel more than half
                // covered.
                const auto depth = static_cast<int>((radius - std::hypot(dx, dy)) * Pixel::FULL);
                // Coverage is at most FULL, so a dot this far out could never show.
                if (depth > -Pixel::FULL) {
                    dots_.push_back({dx, dy, depth});
                }
            }
        }
    }

    /// The more of its pixel the shape covers, the further out its edge lies.
    void dab(Pixels& paper, int x, int y, int coverage) const {
        for (const Dot& dot : dots_) {
            std::uint8_t& alpha = paper.at(x + dot.dx, y + dot.dy).alpha;
            // The present alpha is the lower bound, so overlapping dabs keep the strongest value
            // instead of adding up.
            alpha = std::clamp<int>(dot.depth + coverage, alpha, Pixel::FULL);
        }
    }

private:
    struct Dot {
        int dx;
        int dy;
        /// How far inside the pen's circle, in steps of alpha.
        int depth;
    };

    std::vector<Dot> dots_;
};

void trace(Pixels& paper, const Pixels& shape, SDL_Point corner, double radius) {
    const Pen pen(radius);
    for (int y = 0; y < shape.height; ++y) {
        for (int x = 0; x < shape.width; ++x) {
            if (shape.at(x, y).alpha != 0 && !isInside(shape, x, y)) {
                pen.dab(paper, corner.x + x, corner.y + y, shape.at(x, y).alpha);
            }
        }
    }
}

Colour inkOfRow(int y, const Font::Letters& letters, const TextStyle& style) {
    // With capitals from 12 to 40, row 26 is halfway between the colours. The lower bound of 1
    // avoids a division by zero.
    const double down = (y - letters.capsTop) / std::max<double>(letters.baseline - letters.capsTop, 1);
    return style.colour.towards(style.footColour.value_or(style.colour), std::clamp(down, 0.0, 1.0));
}

} // namespace

Pixels paintLine(Fonts& fonts, const std::string& line, const TextStyle& style, double density) {
    const Font::Letters letters = fonts.named(style.font).render(line, style.size * density);
    const Pixels& shape = letters.shape;
    const double rim = style.outline * density;
    // The pen reaches the rim rounded up, so its dabs stay on the paper with a pixel to spare.
    const int margin = static_cast<int>(std::ceil(rim)) + 1;
    const int middle = (letters.capsTop + letters.baseline) / 2;
    // With capitals from 12 to 40 in a shape 50 high and a margin of 3, the middle is 26 and half
    // the height 29. The shape then starts at row 3 and the capitals' middle falls on 29.
    const int halfHeight = std::max(middle, shape.height - middle) + margin;
    const SDL_Point corner{margin, halfHeight - middle};

    Pixels paper(shape.width + 2 * margin, 2 * halfHeight);
    const Colour edge = rim > 0 ? style.outlineColour : style.colour;
    std::ranges::fill(paper.all, Pixel{edge.blue, edge.green, edge.red, 0});
    if (rim > 0) {
        trace(paper, shape, corner, rim);
    }
    for (int y = 0; y < shape.height; ++y) {
        const Colour ink = inkOfRow(y, letters, style);
        for (int x = 0; x < shape.width; ++x) {
            if (const std::uint8_t coverage = shape.at(x, y).alpha; coverage != 0) {
                Pixel& pixel = paper.at(corner.x + x, corner.y + y);
                // With an outline, a partly covered pixel mixes both colours, as the rim lies
                // behind it. Without one, alpha alone softens the edge.
                const bool onRim = rim > 0 && coverage < Pixel::FULL;
                const Colour colour = onRim ? edge.towards(ink, static_cast<double>(coverage) / Pixel::FULL) : ink;
                pixel = {colour.blue, colour.green, colour.red, std::max(pixel.alpha, coverage)};
            }
        }
    }
    return paper;
}

} // namespace quellory
