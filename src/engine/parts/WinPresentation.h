#pragma once

#include "engine/parts/Cabinet.h"

namespace quellory {

/// Brings the winning symbols to life and lights the cabinet in the paying rule's colour, for a
/// number of beeps or until the next spin. It is for show only: the count-up does not wait for it.
class WinPresentation {
public:
    explicit WinPresentation(const Cabinet& cabinet);

    void start(const Outcome& outcome, const Stops& stops, bool big);
    /// Ends everything, as a spin starts.
    void clear();
    /// Stops the beeps and leaves the winning symbols standing on the pay line, for a feature to move.
    void holdStill();

    /// The clip that shows a reel's winning symbol; reels are counted from 1.
    Clip& animation(int reel) { return reels_.at(reel - 1).animation; }

private:
    struct ReelShow {
        Clip& animation;
        Clip& glaze;
        DisplayObject& reelWindow;
        PulsePosition position;
        int beeps = 0;
    };

    ReelShow bindReel(int number) const;
    void beepSymbols(ReelShow& reel);
    void pulse(ReelShow& reel);
    void blink(ReelShow& reel, Duration fade);
    void flashLights();
    static void standStill(ReelShow& reel);
    static void rest(ReelShow& reel);
    void lightsOut();

    Cabinet cabinet_;
    const Highlight& highlight_;
    std::array<ReelShow, REEL_COUNT> reels_;
    Clip& lightBulb_;
    Clip& bgOverlay_;
    Clip& colorOver_;
    Light lightBulbNumber_ = Light::white;
    bool big_ = false;
    int totalBeeps_ = 0;
};

} // namespace quellory
