#pragma once

#include "platform/display/DisplayObject.h"

#include <map>

namespace quellory {

/// Values for the `{placeholders}` of a layout.
using Variables = std::map<std::string, std::string, std::less<>>;

/// A display object with frames, counted from 1. A frame decides which children show and where
/// keyframed ones stand. A playing clip advances a frame a step, read off the clock, so it costs
/// nothing while nobody looks.
class Clip : public DisplayObject {
public:
    struct Keyframe {
        int frame;
        double value;
        /// The easing of the way to this keyframe.
        Easing ease;
    };

    /// An empty clip.
    explicit Clip(Stage& stage) : DisplayObject(stage, {}) {}
    /// An instance of a symbol of the library, named after it.
    Clip(Stage& stage, const std::string& symbol, const Variables& variables = {});

    int frame() const override;
    void gotoAndStop(int frame);
    /// Throws AssetError for a label that the clip lacks.
    void gotoAndStop(std::string_view label);
    void gotoAndPlay(int frame);
    void play() { gotoAndPlay(frame()); }
    void stop() { gotoAndStop(frame()); }

    /// A clip that does not loop stays on its last frame.
    void setFrameCount(int count, bool loops = true);
    void addLabel(std::string label, int frame);
    bool hasLabel(std::string_view label) const { return labels_.contains(label); }
    /// Lets a property of a child follow keyframes, given in rising order.
    void animate(DisplayObject& child, double DisplayObject::*property, std::vector<Keyframe> keyframes);
    void pose() override;

private:
    struct Animation {
        Ref<DisplayObject> child;
        double DisplayObject::*property;
        std::vector<Keyframe> keyframes;
    };

    int frameCount_ = 1;
    bool loops_ = true;
    /// While playing, the frame at `playingSince_`.
    int frame_ = 1;
    std::optional<Duration> playingSince_;
    std::map<std::string, int, std::less<>> labels_;
    std::vector<Animation> animations_;
};

} // namespace quellory
