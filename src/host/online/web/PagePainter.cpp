/*
 * Serves as litehtml's font source and canvas. During layout it hands out fonts and measures
 * words; during drawing it adds shapes and text fields to the sheet in the order of the calls.
 * Measuring and drawing take the style from the same list, so words fit the boxes that were laid
 * out for them. Words that touch are gathered in one text field, and a filled shape ends that run.
 */
#include "host/online/web/PagePainter.h"

#include "platform/display/Picture.h"
#include "platform/display/Stage.h"

#include <algorithm>
#include <cctype>
#include <cmath>

namespace quellory {
namespace {

constexpr int SMALLEST_FONT = 8;
constexpr int LARGEST_FONT = 64;
constexpr int BOLD_WEIGHT = 600;
constexpr int BLACK_WEIGHT = 800;
/// The corner radius of the picture that rounded boxes are stretched from.
constexpr double PICTURE_RADIUS = 16;

// The weight counts only when the family is neither "cursive" nor "serif": 700 then gives the bold
// file and 900 the black one.
const char* fontFile(std::string_view family, int weight) {
    if (family == "cursive") {
        return "LobsterTwo-BoldItalic.otf";
    }
    if (family == "serif") {
        return "RobotoSlab-Bold.otf";
    }
    if (weight >= BLACK_WEIGHT) {
        return "Lato-Black.ttf";
    }
    return weight >= BOLD_WEIGHT ? "Lato-Bold.ttf" : "Lato-Regular.ttf";
}

Colour colourOf(const litehtml::web_color& colour) {
    return {colour.red, colour.green, colour.blue};
}

double alphaOf(const litehtml::web_color& colour) {
    return colour.alpha / 255.0;
}

int rounded(double value) {
    return static_cast<int>(std::lround(value));
}

} // namespace

PagePainter::Handle PagePainter::create_font(const char* family, int size, int weight, litehtml::font_style /*italic*/,
                                             unsigned /*decoration*/, litehtml::font_metrics* metrics) {
    // The metrics below come from the clamped size, so text asked for at size 4 is both laid out
    // and drawn at 8.
    const double shownSize = std::clamp(size, SMALLEST_FONT, LARGEST_FONT);
    fonts_.push_back({.font = fontFile(family, weight), .size = shownSize, .align = Align::left});
    metrics->height = rounded(shownSize * LINE_SPACING);
    metrics->descent = rounded(shownSize / 4);
    // Taking the ascent as the remainder makes both parts add up to the height in spite of
    // rounding. At size 16 the descent is 4.
    metrics->ascent = metrics->height - metrics->descent;
    metrics->x_height = rounded(shownSize / 2);
    return fonts_.size();
}

int PagePainter::text_width(const char* text, Handle font) {
    return rounded(sheet_.stage().artwork().lineWidth(text, fonts_.at(font - 1)));
}

void PagePainter::draw_text(Handle /*device*/, const char* text, Handle font, litehtml::web_color colour,
                            const litehtml::position& box) {
    // Words wholly to the left or right of the view get no text field.
    if (box.x >= view_.width || box.right() <= 0) {
        return;
    }
    TextStyle style = fonts_.at(font - 1);
    // The colour has to be in place before the comparison below, which sets this style against
    // that of the open field.
    style.colour = colourOf(colour);
    // A word goes on with the run if its box starts exactly where the last one ended: after a box
    // at x 10 with width 30, the next must be at x 40 and on the same y.
    const bool continuesRun =
        run_.field != nullptr && run_.field->style() == style && run_.end.y == box.y && run_.end.right() == box.x;
    if (!continuesRun) {
        run_.field = &sheet_.add<TextField>(style);
        // The field sits at the middle of the line's height, and its area reaches one font size up
        // and down from there.
        run_.field->moveTo({static_cast<double>(box.x), box.y + box.height / 2.0});
        run_.field->alpha = alphaOf(colour);
    }
    run_.end = box;
    run_.field->setText(run_.field->text() + text);
    // Roomy, so that the field shrinks only a word that is far wider than the view.
    const double width = 2 * std::min(box.right() - run_.field->x + style.size, view_.width);
    run_.field->area = Rect{-TextField::MARGIN, -style.size, width, 2 * style.size};
}

void PagePainter::draw_list_marker(Handle /*device*/, const litehtml::list_marker& marker) {
    // The full width as radius is cut to half the box in fill, which makes a square marker round.
    fill(marker.pos, marker.color, marker.pos.width);
}

void PagePainter::draw_background(Handle /*device*/, const litehtml::background_paint& paint) {
    if (paint.is_root) {
        // The root's background makes no shape. It is mixed into the page colour, which the view
        // uses wherever nothing is painted.
        background_ = background_.towards(colourOf(paint.color), alphaOf(paint.color));
    } else {
        fill(paint.border_box, paint.color, paint.border_radius.top_left_x);
    }
}

void PagePainter::draw_borders(Handle /*device*/, const litehtml::borders& borders, const litehtml::position& box,
                               bool /*root*/) {
    const auto drawSide = [this](const litehtml::border& side, const litehtml::position& strip) {
        // Every style past hidden, dotted and dashed included, is drawn as a solid strip.
        if (side.width > 0 && side.style > litehtml::border_style_hidden) {
            fill(strip, side.color);
        }
    };
    drawSide(borders.top, {box.x, box.y, box.width, borders.top.width});
    drawSide(borders.bottom, {box.x, box.bottom() - borders.bottom.width, box.width, borders.bottom.width});
    drawSide(borders.left, {box.x, box.y, borders.left.width, box.height});
    drawSide(borders.right, {box.right() - borders.right.width, box.y, borders.right.width, box.height});
}

void PagePainter::transform_text(std::string& text, litehtml::text_transform transform) {
    const std::size_t count = transform == litehtml::text_transform_capitalize ? 1 : text.size();
    for (std::size_t i = 0; i < std::min(count, text.size()); ++i) {
        // std::tolower and std::toupper are undefined for negative values, which a byte of UTF-8
        // can be as a plain char.
        const auto letter = static_cast<unsigned char>(text[i]);
        text[i] = static_cast<char>(transform == litehtml::text_transform_lowercase ? std::tolower(letter)
                                                                                    : std::toupper(letter));
    }
}

void PagePainter::get_client_rect(litehtml::position& client) const {
    client = {0, 0, rounded(view_.width), rounded(view_.height)};
}

void PagePainter::fill(const litehtml::position& box, const litehtml::web_color& colour, int cornerRadius) {
    if (colour.alpha == 0 || box.width <= 0 || box.height <= 0) {
        return;
    }
    // A radius cannot exceed half of either side: 16 on a box of 100 by 20 becomes 10.
    const int radius = std::min({cornerRadius, box.width / 2, box.height / 2});
    DisplayObject* shape = nullptr;
    if (radius > 0) {
        auto& picture = sheet_.add<Picture>("web/roundedBox");
        picture.border = PICTURE_RADIUS;
        picture.tint = {colourOf(colour), 1};
        picture.setScale(radius / PICTURE_RADIUS);
        shape = &picture;
    } else {
        shape = &sheet_.add<Box>(colourOf(colour));
    }
    shape->moveTo({static_cast<double>(box.x), static_cast<double>(box.y)});
    // The area is given in the shape's own scale. With radius 10 the scale is 10 / 16 = 0.625, so
    // a box of 100 by 20 needs an area of 160 by 32.
    shape->area = Rect{0, 0, box.width / shape->scaleX, box.height / shape->scaleY};
    shape->alpha = alphaOf(colour);
    // Words drawn after this shape get a new field, added after it, instead of joining one that
    // was added before.
    run_ = {};
}

} // namespace quellory
