/*
 * Divides a picture into blocks of 8 by 8 pixels and keeps running sums of how many blocks show
 * and how many are see-through. The constructor goes through the pixels and fills the sums. After
 * that no pixel is read: `spanned` turns a stretch of pixels into blocks, and `of` judges them
 * from the sums at four corners.
 */
#include "host/canvas/Coverage.h"

#include <algorithm>

namespace quellory {
namespace {

/// The side of a block, in pixels.
constexpr int BLOCK = 8;

int blocksIn(int pixels) {
    return (pixels + BLOCK - 1) / BLOCK;
}

/// The lowest and the highest alpha.
std::pair<int, int> alphasOfBlock(const Pixels& pixels, int column, int row) {
    std::uint8_t lowest = Pixel::FULL;
    std::uint8_t highest = 0;
    const int right = std::min((column + 1) * BLOCK, pixels.width);
    const int bottom = std::min((row + 1) * BLOCK, pixels.height);
    for (int y = row * BLOCK; y < bottom; ++y) {
        for (int x = column * BLOCK; x < right; ++x) {
            lowest = std::min(lowest, pixels.at(x, y).alpha);
            highest = std::max(highest, pixels.at(x, y).alpha);
        }
    }
    return {lowest, highest};
}

} // namespace

Coverage::Coverage(const Pixels& pixels)
    : columns_(blocksIn(pixels.width)), rows_(blocksIn(pixels.height)), tallies_(columns_ + 1) {
    for (int row = 0; row < rows_; ++row) {
        Tally inRow;
        // The zero that starts each row, like the row of zeros on top, spares `of` a special case
        // at the edges.
        tallies_.emplace_back();
        for (int column = 0; column < columns_; ++column) {
            const auto [lowest, highest] = alphasOfBlock(pixels, column, row);
            inRow.showing += highest > 0 ? 1 : 0;
            inRow.seeThrough += lowest < Pixel::FULL ? 1 : 0;
            const Tally above = at(column + 1, row);
            tallies_.push_back({above.showing + inRow.showing, above.seeThrough + inRow.seeThrough});
        }
    }
}

Coverage::Blocks Coverage::spanned(double from, double to, int count) {
    constexpr double filterReach = 0.5;
    const auto blockAt = [count](double pixel) {
        // An area past an edge is judged by the blocks at that edge. With 3 blocks, 8 to 16 widens
        // to 7.5 to 16.5, which gives first 0 and end 3.
        return static_cast<int>(std::clamp(pixel / BLOCK, 0.0, count - 1.0));
    };
    return {blockAt(from - filterReach), blockAt(to + filterReach) + 1};
}

Coverage::Kind Coverage::of(Blocks columns, Blocks rows) const {
    // The blocks above and those to the left are taken off, and their shared corner, taken off
    // twice, is added back.
    const auto count = [&](int Tally::*blocks) {
        return at(columns.end, rows.end).*blocks - at(columns.first, rows.end).*blocks -
               at(columns.end, rows.first).*blocks + at(columns.first, rows.first).*blocks;
    };
    if (count(&Tally::showing) == 0) {
        return Kind::clear;
    }
    return count(&Tally::seeThrough) == 0 ? Kind::solid : Kind::mixed;
}

} // namespace quellory
