/*
 * Splits a text into lines and draws them as one block, centred vertically in the box. The font
 * size is found by measuring at ever smaller sizes, then cached until `setText` drops it, so
 * drawing does not measure again each frame.
 */
#include "platform/display/TextField.h"

#include "platform/display/Stage.h"

#include <algorithm>
#include <cmath>

namespace quellory {

void TextField::setText(std::string text) {
    text_ = std::move(text);
    fittingSize_.reset();
}

std::vector<std::string_view> TextField::lines() const {
    std::vector<std::string_view> all;
    // "A\n\nB" gives "A", "" and "B"; a final newline adds no line, and an empty text gives none.
    // The views point into `text_` and must not outlive a change to it.
    for (std::size_t start = 0; start < text_.size();) {
        const std::size_t end = std::min(text_.find('\n', start), text_.size());
        all.push_back(std::string_view(text_).substr(start, end - start));
        start = end + 1;
    }
    return all;
}

double TextField::fittingSize() {
    if (!fittingSize_) {
        const Rect box = bounds();
        const auto all = lines();
        TextStyle tried = style_;
        const auto tooWide = [&](std::string_view line) {
            return stage().artwork().lineWidth(line, tried) > std::floor(box.width - 2 * MARGIN);
        };
        const auto tooTall = [&] {
            return static_cast<double>(all.size()) * tried.size * LINE_SPACING > std::floor(box.height);
        };
        while (tried.size > SMALLEST_SIZE && (tooTall() || std::ranges::any_of(all, tooWide))) {
            // Goes from 12.5 to 11, then 10, and never below the limit. A style already at or
            // under the limit skips the loop and keeps its size.
            tried.size = std::max(std::floor(tried.size) - 1, SMALLEST_SIZE);
        }
        fittingSize_ = tried.size;
    }
    return *fittingSize_;
}

void TextField::drawContent(Canvas& canvas, const Paint& paint) {
    DisplayObject::drawContent(canvas, paint);

    TextStyle fitted = style_;
    fitted.size = fittingSize();
    const Rect box = bounds();
    const auto all = lines();
    const double lineHeight = fitted.size * LINE_SPACING;
    // Two lines of height 20 around a centre at 100 start at 80 and end at 120.
    double top = box.centre().y - static_cast<double>(all.size()) * lineHeight / 2;
    for (const std::string_view line : all) {
        if (!line.empty()) {
            canvas.drawLine(line, fitted, {box.x + MARGIN, top, box.width - 2 * MARGIN, lineHeight}, paint);
        }
        top += lineHeight;
    }
}

} // namespace quellory
