/*
 * Wraps a signed 64-bit count so that adding and multiplying saturate while code still reads like
 * plain arithmetic.
 */
#pragma once

#include <compare>
#include <cstdint>
#include <limits>
#include <string>

namespace quellory {

/// A whole number of play credits. Sums and products stop at the largest amount instead of wrapping.
class Credits {
public:
    constexpr Credits() = default;
    // Implicit so that bare numbers mix with credits, as in `balance > 0`, and so that the raw
    // results below convert on return.
    constexpr Credits(std::int64_t amount) : amount_(amount) {} // NOLINT(google-explicit-constructor)

    static constexpr Credits most() { return std::numeric_limits<std::int64_t>::max(); }

    constexpr std::int64_t amount() const { return amount_; }
    /// Plain digits: "15000".
    std::string digits() const { return std::to_string(amount_); }

    friend constexpr Credits operator+(Credits left, Credits right) {
        std::int64_t sum = 0;
        // The builtin reports overflow instead of wrapping, so `most() + 1` gives `most()`.
        return __builtin_add_overflow(left.amount_, right.amount_, &sum) ? most() : sum;
    }
    friend constexpr Credits operator*(Credits credits, std::int64_t factor) {
        std::int64_t product = 0;
        return __builtin_mul_overflow(credits.amount_, factor, &product) ? most() : product;
    }
    // A difference may be negative: 300 - 500 gives -200. Callers that need zero as the floor
    // clamp it themselves.
    friend constexpr Credits operator-(Credits left, Credits right) { return left.amount_ - right.amount_; }
    constexpr Credits& operator+=(Credits other) { return *this = *this + other; }
    constexpr Credits& operator-=(Credits other) { return *this = *this - other; }

    // The defaulted comparison also supplies `==`.
    friend constexpr auto operator<=>(Credits, Credits) = default; // NOLINT(modernize-use-nullptr)

private:
    std::int64_t amount_ = 0;
};

} // namespace quellory
