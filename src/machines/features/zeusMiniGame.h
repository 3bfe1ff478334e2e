#pragma once

#include "machines/features/TileGame.h"

#include <array>

namespace quellory {

/// Zeus's ring of twelve shields. One tap sends the light round it, lap after lap; there is one
/// try and no choice.
class zeusMiniGame final : public TileGame {
public:
    static constexpr std::array multiArray{20, 6, 15, 4, 80, 10, 50, 12, 25, 5, 30, 8};

    zeusMiniGame(Stage& stage, OnResult openZeusPop);

private:
    void startSpin();
    int animateLight() override { return currentMcNo() % tileCount() + 1; }
    void finishedRotating() override;

    OnResult openZeusPop_;
};

} // namespace quellory
