#pragma once

#include "common/Credits.h"
#include "platform/display/Clip.h"

namespace quellory {

/// The pop-up that shows a new level and what it pays. Whoever opens it wires its two buttons.
class levelUpMsg final : public Clip {
public:
    levelUpMsg(Stage& stage, int level, int newMachineBadgeLevel);

    const Credits reward;
    Credits videoReward() const;
};

} // namespace quellory
