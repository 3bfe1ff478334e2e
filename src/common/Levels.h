#pragma once

#include "common/Profile.h"

namespace quellory {

class DisplayObject;
class TextField;

/// The experience points that lead from `level` to the next one.
int pointsRequired(int level);

/// The level text and experience bar that the lobby, the machines and the table all carry.
struct LevelDisplay {
    explicit LevelDisplay(const DisplayObject& screen);

    void showLevel(int level);
    /// Shows the profile's level and points at once; a profile without a level gets level 1.
    void updateLevel(Profile& profile);

    DisplayObject& levelBar;
    /// Its horizontal scale is the share of the bar that is filled.
    DisplayObject& levelMask;
    TextField& levelNumberDisplay;
};

/// The share of the bar that `points` fill, 0 to 1.
double barShare(int points, int required);

} // namespace quellory
