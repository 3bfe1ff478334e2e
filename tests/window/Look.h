#pragma once

#include "host/pictures/Pixels.h"
#include "platform/Geometry.h"

namespace quellory {

/// From the stage to a picture in which it stands in the middle, as large as its proportions allow.
Matrix stageIn(const Pixels& picture);

/// What a part of the stage looks like, coarsely enough to know it again at another size and from
/// another renderer.
class Look {
public:
    Look(const Pixels& picture, const Rect& area);

    const Rect& area() const { return area_; }
    /// How far the same part of another picture is from this, in levels of a colour channel on average.
    double distanceTo(const Pixels& picture) const;

private:
    Rect area_;
    std::vector<double> levels_;
};

} // namespace quellory
