#pragma once

#include "platform/display/Clip.h"

namespace pugi {
class xml_node;
}

namespace quellory {

/// Replaces each `{name}` in a layout's text by its value. Throws AssetError for an unknown name.
std::string expandPlaceholders(std::string_view text, const Variables& variables);

/// The attributes of a layout element with their placeholders filled in, read as typed values.
/// A value that cannot be read throws AssetError.
class LayoutAttributes {
public:
    explicit LayoutAttributes(Variables values = {}) : values_(std::move(values)) {}

    /// Adds those attributes of `element` that are not set yet.
    void addFrom(const pugi::xml_node& element, const Variables& variables);

    const Variables& all() const { return values_; }
    bool has(std::string_view name) const { return values_.contains(name); }
    std::string text(std::string_view name) const;
    /// A number, or plain arithmetic such as "10-400/2".
    double number(std::string_view name, double otherwise) const;
    int whole(std::string_view name, int otherwise) const { return static_cast<int>(number(name, otherwise)); }
    bool flag(std::string_view name, bool otherwise) const;
    /// "#RRGGBB".
    std::optional<Colour> colour(std::string_view name) const;

private:
    [[noreturn]] void reject(std::string_view name) const;

    Variables values_;
};

} // namespace quellory
