/*
 * Works out a clip's frame on demand from a stored frame and the time at which playing began, so
 * nothing is counted step by step. pose() then writes the keyframed values for that frame into the
 * children.
 */
#include "platform/display/Clip.h"

#include "platform/AssetError.h"
#include "platform/display/Stage.h"
#include "platform/display/SymbolLibrary.h"

#include <algorithm>
#include <cmath>

namespace quellory {
namespace {

double valueAt(const std::vector<Clip::Keyframe>& keyframes, int frame) {
    const auto next = std::ranges::upper_bound(keyframes, frame, {}, &Clip::Keyframe::frame);
    // Before the first keyframe its value holds, and after the last one that value stays. The list
    // is never empty, because animate() drops empty ones.
    if (next == keyframes.begin()) {
        return next->value;
    }
    const auto last = std::prev(next);
    if (next == keyframes.end()) {
        return last->value;
    }
    // Between keyframes 1 and 11, frame 6 gives 0.5, which the later keyframe's easing then bends.
    const double share = static_cast<double>(frame - last->frame) / (next->frame - last->frame);
    return std::lerp(last->value, next->value, next->ease(share));
}

} // namespace

Clip::Clip(Stage& stage, const std::string& symbol, const Variables& variables) : DisplayObject(stage, symbol) {
    stage.library().build(*this, symbol, variables);
}

int Clip::frame() const {
    if (!playingSince_) {
        return frame_;
    }
    const std::int64_t played = std::max(stage().timeline().now() - *playingSince_, Duration::zero()) / FRAME_TIME;
    // Counted from 0 for the remainder: started at frame 3 of 5 and played for 4 steps, the index
    // is 6, which gives frame 2 when looping and 5 otherwise.
    const std::int64_t index = frame_ - 1 + played;
    return 1 + static_cast<int>(loops_ ? index % frameCount_ : std::min<std::int64_t>(index, frameCount_ - 1));
}

void Clip::gotoAndStop(int frame) {
    frame_ = std::clamp(frame, 1, frameCount_);
    playingSince_.reset();
}

void Clip::gotoAndStop(std::string_view label) {
    const auto found = labels_.find(label);
    if (found == labels_.end()) {
        throw AssetError("clip '" + name + "' has no frame labelled '" + std::string(label) + "'");
    }
    gotoAndStop(found->second);
}

void Clip::gotoAndPlay(int frame) {
    gotoAndStop(frame);
    playingSince_ = stage().timeline().now();
}

void Clip::setFrameCount(int count, bool loops) {
    frameCount_ = std::max(count, 1);
    loops_ = loops;
}

void Clip::addLabel(std::string label, int frame) {
    // A label past the end lengthens the clip, so gotoAndStop() does not clamp it away.
    frameCount_ = std::max(frameCount_, frame);
    labels_[std::move(label)] = frame;
}

void Clip::animate(DisplayObject& child, double DisplayObject::*property, std::vector<Keyframe> keyframes) {
    if (!keyframes.empty()) {
        animations_.push_back({child, property, std::move(keyframes)});
    }
}

void Clip::pose() {
    for (const Animation& animation : animations_) {
        // The child may have been removed since animate() was called.
        if (animation.child) {
            (*animation.child).*animation.property = valueAt(animation.keyframes, frame());
        }
    }
}

} // namespace quellory
