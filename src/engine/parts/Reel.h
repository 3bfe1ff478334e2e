#pragma once

#include "engine/parts/Cabinet.h"

namespace quellory {

class ScrollWindow;

/// A strip of pictures behind a window, with the streaked twin that shows while it turns.
class Drum {
public:
    /// A landing strip overshoots its rest by this much, and the bounce takes it back.
    static constexpr double OVERSHOOT = 25;

    /// Binds the cabinet's `reelWindow`, `strip`, `blurWindow` and `blurStrip` of this number.
    Drum(const DisplayObject& screen, int number);

    /// Hangs the pictures on both strips, the first at `firstY` and each next one a cell lower.
    void fill(const std::vector<std::string>& pictures, double firstY, double cellHeight, double scale);
    void centreOn(double x);

    void show(bool sharp, bool streaked);
    /// Moves both strips down at an even speed.
    void move(double distance, Duration duration, Action onArrived);

    ScrollWindow& reelWindow;
    Clip& strip;

private:
    ScrollWindow& blurWindow_;
    Clip& blurStrip_;
};

/// One of the three reels. The engine never draws a symbol: it draws a distance, and the result is
/// read back from where the strip is, so what is on the pay line is what is paid.
class Reel {
public:
    Reel(const Cabinet& cabinet, int number);

    /// 1 to 3, from the left.
    const int number;
    /// A held reel sits a spin out: it does not move or bounce, but lands on time.
    bool held = false;

    /// The stop that is nearest to the pay line.
    Stop stop() const;
    SymbolId symbol() const;

    /// Turns by whole and half cells, and by the overshoot too if it is `landing`.
    void turn(int halves, bool landing, Duration duration, Action onArrived);
    /// Puts a reel that has just landed on another stop.
    void placeOn(Stop stop);
    void shakeTween(Action onRest);
    /// Slides a resting reel to a stop beside it, in plain view.
    void slideTo(Stop target, Duration delay, Duration duration);

    Drum& drum() { return drum_; }

private:
    double halfCell() const { return definition_.cellHeight / 2; }

    const MachineDefinition& definition_;
    Drum drum_;
};

} // namespace quellory
