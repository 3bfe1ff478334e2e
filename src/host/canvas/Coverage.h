#pragma once

#include "host/pictures/Pixels.h"
#include "platform/Geometry.h"

namespace quellory {

/// A coarse map of where a picture is clear and where it is solid. It answers for an area of any size
/// in four look-ups, and errs towards "mixed".
class Coverage {
public:
    enum class Kind { clear, mixed, solid };
    /// A run of the map's blocks along one side, from the first to just before the end.
    struct Blocks {
        int first = 0;
        int end = 0;
    };

    explicit Coverage(const Pixels& pixels);

    /// `area` is in the picture's pixels. The neighbours that filtering mixes in count too.
    Kind of(const Rect& area) const { return of(across(area.x, area.right()), down(area.y, area.bottom())); }
    /// The blocks under the pixels from `left` to `right`, and those that filtering mixes in.
    Blocks across(double left, double right) const { return spanned(left, right, columns_); }
    Blocks down(double top, double bottom) const { return spanned(top, bottom, rows_); }
    Kind of(Blocks columns, Blocks rows) const;

private:
    /// Of the blocks above and to the left of a corner, how many have a pixel that is so.
    struct Tally {
        int showing = 0;
        int seeThrough = 0;
    };

    const Tally& at(int column, int row) const { return tallies_[row * (columns_ + 1) + column]; }
    static Blocks spanned(double from, double to, int count);

    int columns_;
    int rows_;
    std::vector<Tally> tallies_;
};

} // namespace quellory
