/*
 * Moves a display object's properties and tint from their values at the start to given targets. A
 * tween with a delay fires twice, first to begin and then to finish; one without begins in its
 * constructor. In between, `update` sets the values once a frame. On beginning, a tween takes over
 * the properties it shares with those already running on the same object, so two never pull at one
 * property.
 */
#include "platform/timeline/Tween.h"

#include "platform/display/DisplayObject.h"
#include "platform/timeline/Timeline.h"

#include <algorithm>
#include <cmath>

namespace quellory {
namespace {

Tint between(Tint from, Tint to, double progress) {
    // A tint that comes from or goes to nothing keeps its colour on the way.
    const Colour first = from.amount > 0 ? from.colour : to.colour;
    const Colour last = to.amount > 0 ? to.colour : first;
    // Back easings leave the range 0 to 1. Numeric properties may overshoot with them, but a tint
    // may not.
    const double share = std::clamp(progress, 0.0, 1.0);
    return {first.towards(last, share), std::lerp(from.amount, to.amount, share)};
}

} // namespace

TweenTask::TweenTask(DisplayObject& target, Timeline& timeline, Tween tween)
    : Task(target), timeline_(timeline), tween_(std::move(tween)) {
    const auto track = [this](double DisplayObject::*property, std::optional<double> to) {
        if (to) {
            // The 0 is only a placeholder; `begin` reads the real starting value.
            tracks_.push_back({property, 0, *to});
        }
    };
    track(&DisplayObject::x, tween_.x);
    track(&DisplayObject::y, tween_.y);
    track(&DisplayObject::scaleX, tween_.scaleX ? tween_.scaleX : tween_.scale);
    track(&DisplayObject::scaleY, tween_.scale);
    track(&DisplayObject::rotation, tween_.rotation);
    track(&DisplayObject::alpha, tween_.alpha);

    if (tween_.delay > Duration::zero()) {
        setDue(timeline.now() + tween_.delay);
    } else if (live()) {
        begin();
    }
}

void TweenTask::fire() {
    if (!begunAt_) {
        begin();
        return;
    }
    update(due());
    // Ended before the completion runs, so a tween started there no longer finds this one among
    // the live ones.
    end();
    if (tween_.onComplete) {
        tween_.onComplete();
    }
}

void TweenTask::update(Duration now) {
    // Frames also reach a tween that is still waiting out its delay, which has no starting values
    // yet.
    if (!begunAt_) {
        return;
    }
    DisplayObject& target = *owner();
    const double progress = progressAt(now);
    for (const Track& track : tracks_) {
        target.*track.property = std::lerp(track.from, track.to, progress);
    }
    if (tween_.tint) {
        target.tint = between(fromTint_, *tween_.tint, progress);
    }
}

void TweenTask::begin() {
    const DisplayObject& target = *owner();
    // Comes before the starting values are read, because yielding brings the target up to the
    // present moment. Tweens still in their delay are left alone and take over when they begin;
    // this one skips itself the same way.
    for (TweenTask* other : timeline_.tweensOf(target)) {
        if (other->begunAt_) {
            other->yieldTo(*this);
        }
    }
    for (Track& track : tracks_) {
        track.from = target.*track.property;
    }
    fromTint_ = target.tint;
    begunAt_ = timeline_.now();
    // A duration of 200 with a repeat of 2 falls due 600 after the beginning.
    setDue(tween_.repeat == Tween::FOREVER ? NEVER : *begunAt_ + tween_.duration * (tween_.repeat + 1));
}

void TweenTask::yieldTo(const TweenTask& newer) {
    update(timeline_.now());
    std::erase_if(tracks_, [&](const Track& mine) {
        return std::ranges::any_of(newer.tracks_, [&](const Track& its) { return its.property == mine.property; });
    });
    if (newer.tween_.tint) {
        tween_.tint.reset();
    }
    // One that has arrived in this very instant still gets its completion.
    if (tracks_.empty() && !tween_.tint && due() > timeline_.now()) {
        // Left with nothing to move, it ends without calling `onComplete`.
        end();
    }
}

double TweenTask::progressAt(Duration now) const {
    if (now >= due()) {
        // With yoyo, a repeat of 1 goes there and back and so rests at the start, while a repeat
        // of 2 rests at the target. The easing is skipped, so the final value is exact.
        return tween_.yoyo && tween_.repeat % 2 == 1 ? 0 : 1;
    }
    const Duration elapsed = now - *begunAt_;
    // At 250 into a duration of 200 the second leg is running: a share of 0.25 is eased as 0.75.
    const bool backwards = tween_.yoyo && elapsed / tween_.duration % 2 == 1;
    const double share = std::chrono::duration<double>(elapsed % tween_.duration) / tween_.duration;
    return tween_.ease(backwards ? 1 - share : share);
}

} // namespace quellory
