#pragma once

#include "platform/display/Clip.h"
#include "platform/services/Http.h"
#include "platform/services/WebViews.h"

namespace quellory {

/// Shows one web page in a viewport and scrolls it by drag and wheel. Until the page is there it says
/// that it is loading, and if the page never comes it says that.
class WebView final : public Clip {
public:
    WebView(Stage& stage, Http& http, const Rect& viewport, const std::string& url);

private:
    void show(const std::string& html);
    void scrollTo(double offset);
    void showOnly(const Rect& inView);

    Size size_;
    DisplayObject& window_;
    DisplayObject& scrollThumb_;
    Ref<DisplayObject> sheet_;
    double pageHeight_ = 0;
};

/// Opens web views that fetch their pages through the game's own HTTP service.
class HtmlWebViews final : public WebViews {
public:
    explicit HtmlWebViews(Http& http) : http_(http) {}

    DisplayObject& open(DisplayObject& parent, const Rect& viewport, const std::string& url) override {
        return parent.add<WebView>(http_, viewport, url);
    }

private:
    Http& http_;
};

} // namespace quellory
