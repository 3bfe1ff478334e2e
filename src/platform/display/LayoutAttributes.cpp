/*
 * Reads a layout element's attributes as text, numbers, flags and colours. addFrom() fills in
 * placeholders while it copies, and the typed readers parse the stored text on each call. Values
 * already present are kept, so sources must be added with the strongest first. A missing attribute
 * gives a default or an empty result, while a malformed one throws.
 */
#include "platform/display/LayoutAttributes.h"

#include "platform/AssetError.h"

#include <pugixml.hpp>

#include <charconv>

namespace quellory {

std::string expandPlaceholders(std::string_view text, const Variables& variables) {
    std::string expanded;
    // Each round moves the text before the brace and the value to the output, so inserted values
    // are not searched for braces again. "strip{n}.png" with n = 2 yields "strip", "2" and then
    // the rest, ".png".
    for (auto open = text.find('{'); open != std::string_view::npos; open = text.find('{')) {
        const auto close = text.find('}', open);
        const auto found = variables.find(text.substr(open + 1, close - open - 1));
        if (close == std::string_view::npos || found == variables.end()) {
            throw AssetError("no value for the placeholder in '" + std::string(text) + "'");
        }
        expanded.append(text.substr(0, open)).append(found->second);
        text.remove_prefix(close + 1);
    }
    return expanded.append(text);
}

void LayoutAttributes::addFrom(const pugi::xml_node& element, const Variables& variables) {
    for (const pugi::xml_attribute& attribute : element.attributes()) {
        // Skipped attributes are not expanded either, so an unknown placeholder in one does not
        // throw.
        if (!has(attribute.name())) {
            values_.emplace(attribute.name(), expandPlaceholders(attribute.value(), variables));
        }
    }
}

std::string LayoutAttributes::text(std::string_view name) const {
    const auto found = values_.find(name);
    return found == values_.end() ? std::string() : found->second;
}

double LayoutAttributes::number(std::string_view name, double otherwise) const {
    if (!has(name)) {
        return otherwise;
    }
    const std::string terms = text(name);
    const char* next = terms.data();
    const char* const end = next + terms.size();
    const auto read = [&] {
        double value = 0;
        // from_chars accepts a leading minus but no plus, so the plus is stepped over.
        const auto result = std::from_chars(*next == '+' ? next + 1 : next, end, value);
        if (result.ec != std::errc()) {
            reject(name);
        }
        next = result.ptr;
        return value;
    };
    // A sign belongs to the term it precedes: "10-400/2" reads 10, then -400 divided by 2, and
    // gives -190. Anything else after a term, a space or a unit included, makes the next read()
    // throw.
    double sum = 0;
    do {
        double term = read();
        while (*next == '*' || *next == '/') {
            const bool times = *next++ == '*';
            term = times ? term * read() : term / read();
        }
        sum += term;
    } while (next != end);
    return sum;
}

bool LayoutAttributes::flag(std::string_view name, bool otherwise) const {
    if (!has(name)) {
        return otherwise;
    }
    const std::string value = text(name);
    if (value != "true" && value != "false") {
        reject(name);
    }
    return value == "true";
}

std::optional<Colour> LayoutAttributes::colour(std::string_view name) const {
    if (!has(name)) {
        return std::nullopt;
    }
    const std::string value = text(name);
    const char* const end = value.data() + value.size();
    std::uint32_t rgb = 0;
    // The end pointer catches a bad digit: "#12G456" stops at G.
    if (value.size() != 7 || value.front() != '#' || std::from_chars(value.data() + 1, end, rgb, 16).ptr != end) {
        reject(name);
    }
    return Colour::hex(rgb);
}

void LayoutAttributes::reject(std::string_view name) const {
    throw AssetError("cannot read " + std::string(name) + "=\"" + text(name) + "\"");
}

} // namespace quellory
