#pragma once

#include "platform/Colour.h"
#include "platform/timeline/Easing.h"
#include "platform/timeline/Task.h"

#include <optional>
#include <vector>

namespace quellory {

class Timeline;

/// Where an object is to go and how, written with named fields:
///
///     coin.tween({.y = 14, .scale = 0.2, .duration = 1s, .ease = ease::backIn});
///
/// A tween reads its start values when its delay is over, and from then on has its properties to
/// itself: it takes them from any tween that was moving them, and one left with none is dropped.
struct Tween {
    static constexpr int FOREVER = -1;

    std::optional<double> x;
    std::optional<double> y;
    std::optional<double> scale;
    std::optional<double> scaleX;
    std::optional<double> rotation;
    std::optional<double> alpha;
    std::optional<Tint> tint;

    /// The length of one leg.
    Duration duration{};
    Duration delay{};
    Easing ease = ease::quadOut;
    /// Legs after the first, or FOREVER.
    int repeat = 0;
    /// Every second leg runs backwards; without it, each starts over.
    bool yoyo = false;
    /// Stops every other tween of the object at once, waiting ones too.
    bool overwrite = false;
    Action onComplete;
};

/// A tween on the timeline: it waits out its delay, runs, and completes.
class TweenTask final : public Task {
public:
    TweenTask(DisplayObject& target, Timeline& timeline, Tween tween);

    void fire() override;
    void update(Duration now) override;

private:
    struct Track {
        double DisplayObject::*property;
        double from;
        double to;
    };

    void begin();
    void yieldTo(const TweenTask& newer);
    double progressAt(Duration now) const;

    Timeline& timeline_;
    Tween tween_;
    std::vector<Track> tracks_;
    Tint fromTint_;
    std::optional<Duration> begunAt_;
};

} // namespace quellory
