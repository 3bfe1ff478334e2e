#pragma once

#include "engine/parts/Features.h"
#include "engine/parts/Reel.h"
#include "platform/SoundChannel.h"

namespace quellory {

/// The three reels in motion: the run-up, the drawn distances, the landings with their sounds, and
/// the re-spin of reel 3. It knows nothing of credits; it only says when all reels are at rest.
class Reels {
public:
    /// `onRest` runs once for each turn of the reels, after reel 3's last bounce.
    Reels(const Cabinet& cabinet, const Features& features, Action onRest);

    /// Starts a paid spin.
    void moveReels();
    /// Turns every reel once around, back to where it stood. After a spin that re-spun reel 3, that
    /// reel's landing is drawn again.
    void turnOnceAround(const std::string& sound);

    Stops stops() const;
    auto begin() { return reels_.begin(); }
    auto end() { return reels_.end(); }

private:
    const std::string& nextSpinSound();
    void startStopPass();
    int drawStop(const Reel& reel);
    void scrollFinished(Reel& reel);
    void moveReel3();
    void stopAndPlayThirdSpinSound();
    void landThirdSpin();
    void playStopSound(const Reel& reel);

    Cabinet cabinet_;
    const Features& features_;
    Action onRest_;
    std::array<Reel, REEL_COUNT> reels_;
    Clip& thirdReelAnimation_;
    SoundChannel spinSoundChannel_;
    std::size_t spinsOfVisit_ = 0;
    /// From the start of a re-spin until the next spin: the stop that reel 3's landing aims at.
    std::optional<Stop> thirdSpin_;
};

} // namespace quellory
