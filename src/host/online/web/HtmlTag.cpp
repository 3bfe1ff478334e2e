/*
 * Reads a tag piece by piece, moving the caller's view forward past each piece. Attribute values
 * are views into the page's text, so that text must outlive the tag.
 */
#include "host/online/web/HtmlTag.h"

#include "host/online/web/TextScanning.h"

namespace quellory {
namespace {

std::string takeName(std::string_view& html) {
    return lowerCase(
        takeWhile(html, [](char each) { return !isBlank(each) && each != '>' && each != '/' && each != '='; }));
}

std::string_view takeValue(std::string_view& html) {
    takeWhile(html, isBlank);
    for (const std::string_view quote : {"\"", "'"}) {
        if (skip(html, quote)) {
            return takeUntil(html, quote);
        }
    }
    return takeWhile(html, [](char each) { return !isBlank(each) && each != '>'; });
}

} // namespace

HtmlTag HtmlTag::take(std::string_view& html) {
    HtmlTag tag;
    tag.isEnd = skip(html, "/");
    tag.name = takeName(html);
    // Each round takes at least one character, since a stray "=" counts as an attribute with an
    // empty name.
    while (!html.empty() && !skip(html, ">")) {
        takeWhile(html, [](char each) { return isBlank(each) || each == '/'; });
        std::string name = takeName(html);
        takeWhile(html, isBlank);
        if (skip(html, "=")) {
            // The first of two attributes with the same name is kept, as emplace does not
            // overwrite.
            tag.attributes.emplace(std::move(name), takeValue(html));
        }
    }
    return tag;
}

} // namespace quellory
