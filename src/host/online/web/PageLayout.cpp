/*
 * Turns a page's text into display objects in one go: the page is filtered, parsed with the
 * default styles beneath its own, laid out to the view's width and drawn once through the painter,
 * which adds to the sheet. The document and the painter end with the call; the objects on the
 * sheet and the returned extent are what remains.
 */
#include "host/online/web/PageLayout.h"

#include "host/online/web/PagePainter.h"
#include "host/online/web/SafePage.h"

namespace quellory {
namespace {

constexpr const char* DEFAULT_STYLES = R"(
html, body, div, p, h1, h2, h3, h4, h5, h6, ul, ol, center, blockquote, header, footer, main, section, article, nav,
hr, br { display: block }
head { display: none }
body { margin: 8px; color: #1a0b2e }
p, ul, ol, blockquote, h1, h2, h3, h4, h5, h6 { margin: 12px 0 }
h1, h2, h3, h4, h5, h6, b, strong, th { font-weight: bold }
h1 { font-size: 30px }
h2 { font-size: 24px }
h3 { font-size: 19px }
small { font-size: 13px }
center, th { text-align: center }
ul, ol, blockquote { padding-left: 32px }
ol { list-style-type: decimal }
li { display: list-item }
hr { margin: 8px 0; border-top: 1px solid #999999 }
table { display: table; border-collapse: separate; border-spacing: 2px }
thead { display: table-header-group }
tbody { display: table-row-group }
tfoot { display: table-footer-group }
tr { display: table-row }
td, th { display: table-cell; padding: 2px; vertical-align: middle }
)";

} // namespace

PageExtent layOutPage(DisplayObject& sheet, std::string_view html, Size view) {
    const SafePage page = SafePage::from(html);
    litehtml::context defaults;
    defaults.load_master_stylesheet(DEFAULT_STYLES);
    litehtml::css styles;
    styles.parse_stylesheet(page.css.c_str(), nullptr, nullptr, nullptr);
    // Parsing just collects the selectors. They have to be sorted before use, so that the more
    // specific rule wins.
    styles.sort_selectors();

    PagePainter painter(sheet, view);
    const auto document = litehtml::document::createFromUTF8(page.html.c_str(), &painter, &defaults, &styles);
    const int width = static_cast<int>(view.width);
    document->render(width);
    // The height is known only after rendering. The clip is the whole page, not the view, so that
    // what lies below the view's lower edge is drawn too.
    const litehtml::position wholePage(0, 0, width, document->height());
    document->draw(0, 0, 0, &wholePage);
    return {static_cast<double>(wholePage.height), painter.background()};
}

} // namespace quellory
