#pragma once

#include "platform/SoundChannel.h"
#include "platform/display/Clip.h"

namespace quellory {

/// A wheel of twelve prizes under a pointer, with its lights: the daily wheel and the machines'
/// bonus wheels. It letters each segment at its stop angle, so it cannot stop on one prize and
/// report another. What a prize is worth is its owner's business.
class PrizeWheel final : public Clip {
public:
    struct Segment {
        /// The wheel's rotation at which this segment rests under the pointer.
        double stopAngle;
        std::string label;
    };

    /// `look` may replace the pictures that the `prizeWheel` layout names.
    PrizeWheel(Stage& stage, std::vector<Segment> segments, const Variables& look = {});

    /// Starts all lights afresh; they run until they are stopped.
    void startLights();
    void stopLights();
    /// Turns from where the wheel rests to a segment drawn by even chance, and reports its index.
    void spinTheWheel(const std::string& wheelSoundPlay, std::function<void(std::size_t)> onStopped);

private:
    void tweenAllLights();

    std::vector<Segment> segments_;
    Clip& wheel_;
    SoundChannel wheelSoundChannel_;
};

} // namespace quellory
