#pragma once

#include "platform/display/DisplayObject.h"

namespace quellory {

/// Lines of text in the box given by `area`, drawn above its children. A text that is too large
/// for the box is drawn smaller, so nothing is ever cut off.
class TextField : public DisplayObject {
public:
    /// Shrinking stops here, whether the text fits or not.
    static constexpr double SMALLEST_SIZE = 6;
    /// Kept free at the left and at the right of the text.
    static constexpr double MARGIN = 2;

    TextField(Stage& stage, TextStyle style) : DisplayObject(stage, {}), style_(std::move(style)) {}

    const std::string& text() const { return text_; }
    /// "\n" starts a new line.
    void setText(std::string text);
    const TextStyle& style() const { return style_; }
    void setColour(Colour colour) { style_.colour = colour; }

    /// Lowers the font size, a whole step at a time, until the text fits; later texts keep that size.
    void shrinkToFit() { style_.size = fittingSize(); }

protected:
    void drawContent(Canvas& canvas, const Paint& paint) override;

private:
    std::vector<std::string_view> lines() const;
    double fittingSize();

    TextStyle style_;
    std::string text_;
    std::optional<double> fittingSize_;
};

} // namespace quellory
