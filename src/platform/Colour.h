#pragma once

#include <cmath>
#include <compare>
#include <cstdint>

namespace quellory {

struct Colour {
    std::uint8_t red = 0;
    std::uint8_t green = 0;
    std::uint8_t blue = 0;

    static constexpr Colour hex(std::uint32_t rgb) {
        return {static_cast<std::uint8_t>(rgb >> 16U), static_cast<std::uint8_t>(rgb >> 8U),
                static_cast<std::uint8_t>(rgb)};
    }

    /// This colour at `share` 0, `other` at 1.
    Colour towards(Colour other, double share) const {
        const auto mix = [share](double from, double to) {
            return static_cast<std::uint8_t>(std::lround(std::lerp(from, to, share)));
        };
        return {mix(red, other.red), mix(green, other.green), mix(blue, other.blue)};
    }

    auto operator<=>(const Colour&) const = default; // NOLINT(modernize-use-nullptr)
};

/// Pulls every pixel's colour towards one colour and leaves its alpha alone.
/// At amount 1 only the shape is left of the picture; the default is no tint.
struct Tint {
    Colour colour;
    double amount = 0;

    static constexpr Tint full(std::uint32_t rgb) { return {Colour::hex(rgb), 1}; }

    /// The one tint that looks like this one with `outer` laid over it.
    Tint under(Tint outer) const {
        if (outer.amount <= 0) {
            return *this;
        }
        const double both = 1 - (1 - amount) * (1 - outer.amount);
        return {colour.towards(outer.colour, std::fmin(outer.amount / both, 1)), both};
    }

    bool operator==(const Tint&) const = default;
};

} // namespace quellory
