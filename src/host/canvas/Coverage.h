#pragma once

#include "host/pictures/Pixels.h"
#include "platform/Geometry.h"

namespace quellory {

/// A coarse map of where a picture is clear and where it is solid. It answers for an area of any size
/// in four look-ups, and errs towards "mixed".
class Coverage {
public:
    enum class Kind { clear, mixed, solid };

    explicit Coverage(const Pixels& pixels);

    /// `area` is in the picture's pixels. The neighbours that filtering mixes in count too.
    Kind of(const Rect& area) const;

private:
    /// Of the blocks above and to the left of a corner, how many have a pixel that is so.
    struct Tally {
        int showing = 0;
        int seeThrough = 0;
    };

    const Tally& at(int column, int row) const { return tallies_[row * (columns_ + 1) + column]; }

    int columns_;
    int rows_;
    std::vector<Tally> tallies_;
};

} // namespace quellory
