#pragma once

#include "engine/Feature.h"
#include "platform/Random.h"

namespace quellory {

/// A stop draw with one throw for the whole spin: one time in four the tide goes out and leaves
/// every reel on a blank; otherwise each reel walks one to three steps.
class TideStopDraw final : public Feature {
public:
    explicit TideStopDraw(slotMachine& machine);

    void spinStarted() override;
    std::optional<int> drawStop(const Reel& reel) override;

private:
    Random& random_;
    bool allBlank_ = false;
};

/// A stop draw that adds only a whole or a half cell, evenly, wherever the reel stood.
class ShortWalkStopDraw final : public Feature {
public:
    explicit ShortWalkStopDraw(slotMachine& machine);

    std::optional<int> drawStop(const Reel& reel) override;

private:
    Random& random_;
};

} // namespace quellory
