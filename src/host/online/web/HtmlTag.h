#pragma once

#include <map>
#include <string>
#include <string_view>

namespace quellory {

/// A start or end tag as a page spells it, with its names in lower case.
struct HtmlTag {
    std::string name;
    bool isEnd = false;
    /// They point into the page.
    std::map<std::string, std::string_view> attributes;

    /// Takes a tag off the front of `html`, whose "<" has been read. It always reads to the tag's end.
    static HtmlTag take(std::string_view& html);
};

} // namespace quellory
