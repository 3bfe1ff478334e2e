#pragma once

#include <string>
#include <string_view>

namespace quellory {

// A server's styles are rewritten before they are used. What is left is colours, fonts, spacing and
// borders of a sane size: nothing that loads a file, and nothing that makes a layout slow.

/// Rewrites the inside of a rule, or a `style` attribute.
std::string safeDeclarations(std::string_view declarations);
/// Rewrites a style sheet, as far as its rules stay quick to match.
std::string safeStyleSheet(std::string_view sheet);

} // namespace quellory
