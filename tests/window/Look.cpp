/*
 * Boils a part of the stage down to the average colour of each small square, and compares two such
 * lists by their mean absolute difference. Samples are taken in stage units and mapped to pixels
 * by stageIn, so pictures of different sizes give lists that match entry by entry.
 */
#include "window/Look.h"

#include <algorithm>
#include <array>
#include <cmath>

namespace quellory {
namespace {

/// The side, in units, of the squares whose colours are averaged.
constexpr int CELL = 4;

} // namespace

Matrix stageIn(const Pixels& picture) {
    // The smaller ratio lets the whole stage fit; what is left along the other axis is split into
    // two equal bars.
    const double scale = std::min(picture.width / STAGE_AREA.width, picture.height / STAGE_AREA.height);
    const Point corner{(picture.width - scale * STAGE_AREA.width) / 2,
                       (picture.height - scale * STAGE_AREA.height) / 2};
    return Matrix::placing(corner, scale, scale, 0);
}

Look::Look(const Pixels& picture, const Rect& area) : area_(area.intersected(STAGE_AREA)) {
    const Matrix toPixels = stageIn(picture);
    // Only whole squares count: a width of 30 gives 7 columns and leaves out the last 2 units. An
    // area needs at least 4 units each way to have a level at all.
    const int columns = static_cast<int>(area_.width) / CELL;
    const int rows = static_cast<int>(area_.height) / CELL;
    std::vector<std::array<double, 3>> sums(static_cast<std::size_t>(columns) * rows);
    for (int y = 0; y < rows * CELL; ++y) {
        for (int x = 0; x < columns * CELL; ++x) {
            // The half puts the sample in the middle of its unit, away from the edges between
            // units.
            const Point place = toPixels.map(Point{area_.x + x + 0.5, area_.y + y + 0.5});
            const Pixel& pixel = picture.at(static_cast<int>(place.x), static_cast<int>(place.y));
            // With 7 columns, x = 9 and y = 5 fall in column 2 of row 1, which is index 1 * 7 + 2
            // = 9.
            auto& sum = sums[y / CELL * columns + x / CELL];
            sum = {sum[0] + pixel.red, sum[1] + pixel.green, sum[2] + pixel.blue};
        }
    }
    for (const auto& sum : sums) {
        for (const double channel : sum) {
            levels_.push_back(channel / (CELL * CELL));
        }
    }
}

double Look::distanceTo(const Pixels& picture) const {
    // area_ is already clipped to the stage, so clipping it again changes nothing and both lists
    // have the same length.
    const Look other(picture, area_);
    double total = 0;
    for (std::size_t i = 0; i < levels_.size(); ++i) {
        total += std::abs(levels_[i] - other.levels_[i]);
    }
    return total / static_cast<double>(levels_.size());
}

} // namespace quellory
