/*
 * Works out the points each level needs and shows the profile's progress as text and a scaled
 * mask.
 */
#include "common/Levels.h"

#include "platform/display/Clip.h"
#include "platform/display/TextField.h"

#include <algorithm>

namespace quellory {

// Level 1 needs 50 points and level 18 reaches 900, which holds for all higher levels; zero or
// below needs 50.
int pointsRequired(int level) {
    constexpr int pointsPerLevel = 50;
    constexpr int mostPoints = 900;
    return std::clamp(level * pointsPerLevel, pointsPerLevel, mostPoints);
}

double barShare(int points, int required) {
    // The cast avoids integer division: 30 points of 50 give 0.6, not 0.
    return std::clamp(static_cast<double>(points) / required, 0.0, 1.0);
}

LevelDisplay::LevelDisplay(const DisplayObject& screen)
    : levelBar(screen.child("levelBar")), levelMask(levelBar.child<DisplayObject>("levelMask")),
      levelNumberDisplay(screen.child<TextField>("levelNumberDisplay")) {}

void LevelDisplay::showLevel(int level) {
    levelNumberDisplay.setText("LEVEL " + std::to_string(level));
}

void LevelDisplay::updateLevel(Profile& profile) {
    profile.levelNumber.saveIfAbsent(1);
    const int level = profile.levelNumber.valueOr(1);
    showLevel(level);
    levelMask.scaleX = barShare(profile.diamond.valueOr(0), pointsRequired(level));
}

} // namespace quellory
