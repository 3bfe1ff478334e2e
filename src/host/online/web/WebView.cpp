/*
 * Fetches a page, lays it out as children of a sheet and scrolls by moving that sheet behind the
 * viewport. The constructor starts the request; its answer leads to show(), or to the "failed"
 * frame. From then on each scroll goes through scrollTo(), which places the sheet and the thumb
 * and lets showOnly() pick the children to draw.
 */
#include "host/online/web/WebView.h"

#include "host/online/web/PageLayout.h"
#include "platform/display/Picture.h"

#include <algorithm>

namespace quellory {
namespace {

constexpr double SHORTEST_THUMB = 32;
/// Kept free above and below the scroll indicator.
constexpr double THUMB_MARGIN = 6;
/// How many times over a page may cover the view.
constexpr double MOST_COATS = 12;

Variables sizeOf(const Rect& viewport) {
    return {{"width", std::to_string(viewport.width)}, {"height", std::to_string(viewport.height)}};
}

} // namespace

WebView::WebView(Stage& stage, Http& http, const Rect& viewport, const std::string& url)
    : Clip(stage, "webView", sizeOf(viewport)), size_{viewport.width, viewport.height},
      window_(child<DisplayObject>("window")), scrollThumb_(child<DisplayObject>("scrollThumb")) {
    moveTo({viewport.x, viewport.y});
    // The callback goes through a Ref and tests it in both branches, so an answer does nothing
    // once the Ref is empty.
    http.get(url, [self = Ref(*this)](const std::optional<std::string>& html) {
        if (self && html) {
            self->show(*html);
        } else if (self) {
            self->gotoAndStop("failed");
        }
    });
}

void WebView::show(const std::string& html) {
    auto& paper = window_.add<Box>(Colour{});
    paper.area = bounds();
    sheet_ = window_.add<DisplayObject>("page");
    const PageExtent page = layOutPage(*sheet_, html, size_);
    paper.tint = {page.background, 1};
    // Never less than the view, which keeps the range of offsets in scrollTo() from turning
    // negative.
    pageHeight_ = std::max(page.height, size_.height);

    gotoAndStop("loaded");
    scrollThumb_.visible = pageHeight_ > size_.height;
    // The current offset is -y, so a positive distance moves back towards the top: from y = -100,
    // a distance of 30 gives offset 70.
    onScroll([this](double distance) { scrollTo(-sheet_->y - distance); });
    scrollTo(0);
}

void WebView::scrollTo(double offset) {
    offset = std::clamp(offset, 0.0, pageHeight_ - size_.height);
    sheet_->y = -offset;
    showOnly({0, offset, size_.width, size_.height});
    // Also keeps the division below from being by zero, since the thumb shows only when the page
    // is taller than the view. show() therefore sets it before its first scrollTo().
    if (scrollThumb_.visible) {
        const double track = size_.height - 2 * THUMB_MARGIN;
        const double length = std::max(track * size_.height / pageHeight_, SHORTEST_THUMB);
        scrollThumb_.area = Rect{0, 0, scrollThumb_.bounds().width, length};
        // For a view 412 high and a page of 1600, the track is 400 and the thumb 103. At the last
        // offset, 1188, the thumb stands at 6 + 297 = 303 and ends at 406, 6 above the bottom
        // edge.
        scrollThumb_.y = THUMB_MARGIN + (track - length) * offset / (pageHeight_ - size_.height);
    }
}

// Keeps a frame cheap however long the page is, and however much it piles on one spot.
void WebView::showOnly(const Rect& inView) {
    double paintLeft = MOST_COATS * inView.width * inView.height;
    for (const auto& each : sheet_->children()) {
        const Rect seen = each->toParent().map(each->bounds()).intersected(inView);
        // Children are served in order, and one that starts within the budget is shown whole. With
        // twelve covering the full view the budget is exactly used up, and a thirteenth is hidden.
        each->visible = !seen.empty() && paintLeft > 0;
        if (each->visible) {
            paintLeft -= seen.width * seen.height;
        }
    }
}

} // namespace quellory
