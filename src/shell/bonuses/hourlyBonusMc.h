#pragma once

#include "common/HourlyClock.h"
#include "platform/display/Clip.h"

namespace quellory {

class TextField;

/// The lobby's badge for the hourly bonus. It counts down to the bonus, then bounces until it is
/// collected, which restarts the hour.
class hourlyBonusMc final : public Clip {
public:
    /// `onCollected` is told where the badge stands, for the coin to start from.
    hourlyBonusMc(Stage& stage, Profile& profile, std::function<void(Point)> onCollected);

private:
    void calculateTimeLeft();
    void showTimeLeft();
    void showReady();
    void bounceHourlyBonusMc();
    void collectHourlyBonus();

    HourlyClock clock_;
    std::function<void(Point)> onCollected_;
    TextField& bonusTimeLeft_;
    Timer timerLeft_;
};

} // namespace quellory
