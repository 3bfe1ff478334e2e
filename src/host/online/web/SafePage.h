#pragma once

#include <string>
#include <string_view>

namespace quellory {

/// A server's page, rewritten so that laying it out is safe and quick whatever the server sent: text,
/// lists and tables only, properly nested, of bounded depth and length. Nothing in it can run or be loaded.
struct SafePage {
    std::string html;
    std::string css;

    static SafePage from(std::string_view page);
};

} // namespace quellory
