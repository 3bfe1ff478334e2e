#pragma once

#include "platform/display/DisplayObject.h"

namespace quellory {

/// Shows its children through its `area` and repeats them every `period` units up and down, so a
/// strip can move without limit and always fills the window.
class ScrollWindow : public DisplayObject {
public:
    explicit ScrollWindow(Stage& stage) : DisplayObject(stage, {}) {}

    /// No repetition while it is 0.
    double period = 0;

protected:
    void drawContent(Canvas& canvas, const Paint& paint) override;
    bool clipsChildren() const override { return true; }

private:
    void drawWrapped(DisplayObject& strip, Canvas& canvas, const Paint& paint) const;
};

} // namespace quellory
