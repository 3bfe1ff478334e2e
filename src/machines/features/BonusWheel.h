#pragma once

#include "common/PrizeWheel.h"
#include "machines/features/BonusRound.h"

#include <array>
#include <variant>

namespace quellory {

class ProgressiveJackpot;

/// Marks the segment that pays the progressive jackpot instead of a multiple of the bet.
struct JackpotSegment {};
inline constexpr JackpotSegment prog;

/// The twelve segments of a wheel, in the order in which they come under the pointer.
struct Ring {
    using Value = std::variant<int, JackpotSegment>;

    /// The rotation at which the first segment rests under the pointer.
    double firstStopAngle = 15;
    std::array<Value, 12> wheelVal;
};

inline constexpr Ring STANDARD_RING{.wheelVal = {50, 150, 100, 10, 300, 80, 150, 25, 200, 600, 40, 200}};

/// What tells one machine's wheel from another's, beside its theme.
struct WheelSettings {
    std::string intro;
    Duration introTime = 3s;
    Ring ring = STANDARD_RING;
    /// The next tap on the machine's spin button cuts the wheel's fanfare short.
    bool spinStopsAfterWheel = false;
};

/// The bonus wheel. It slides over the machine after the intro, turns once at the player's tap and
/// offers the prize of the segment it stops on. It stays on the screen, hidden, between rounds, so
/// each turn starts where the last one rested.
class BonusWheel final : public BonusRound {
public:
    BonusWheel(slotMachine& machine, const WheelSettings& settings);

    void spinTapped() override;

private:
    void openGame() override;
    void closeGame() override;
    void spinTheWheel();
    void stoppedOn(const Ring::Value& value);
    void showJackpotPlate();
    ProgressiveJackpot& jackpot() const;

    WheelSettings settings_;
    Clip& spinGame_;
    PrizeWheel& wheel_;
    Clip& spinBtn_;
    Clip& tapAnim_;
    TextField& jackpotText_;
    SoundChannel afterWheelChannel_;
    /// Keeps the jackpot plate up to date.
    Timer followPot_;
    bool jackpotWon_ = false;
};

} // namespace quellory
