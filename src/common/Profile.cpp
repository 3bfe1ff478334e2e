/*
 * Translates between the store's variant values and the typed keys of the profile. Reading is
 * lenient: it converts between number types, clamps to the key's range and treats unusable values
 * as absent. Writing narrows the choice to the types that reading expects.
 */
#include "common/Profile.h"

#include <algorithm>
#include <cmath>

namespace quellory {
namespace {

/// Levels, points and tickets stop here, far enough below the end of `int` to be multiplied safely.
constexpr std::int64_t LARGEST_COUNT = 1'000'000;
/// Dates stop about 3,000 years either side of 1970, so that any two can be subtracted.
constexpr Date FARTHEST_DATE{std::chrono::years(3000)};

template <class Type> std::optional<Type> exactly(const Store::Value& value) {
    const auto* held = std::get_if<Type>(&value);
    return held != nullptr ? std::optional(*held) : std::nullopt;
}

// Whole numbers are accepted too; NaN and infinities count as absent.
std::optional<double> realNumber(const Store::Value& value) {
    if (const auto whole = exactly<std::int64_t>(value)) {
        return static_cast<double>(*whole);
    }
    const auto real = exactly<double>(value);
    return real && std::isfinite(*real) ? real : std::nullopt;
}

// Reals are rounded down, so 2.9 reads as 2 and -2.5 as -3.
std::optional<std::int64_t> wholeNumber(const Store::Value& value, std::int64_t least, std::int64_t most) {
    if (const auto whole = exactly<std::int64_t>(value)) {
        return std::clamp(*whole, least, most);
    }
    const auto real = realNumber(value);
    if (!real) {
        return std::nullopt;
    }
    // The bounds are tested before the cast, because casting a double outside the integer's range
    // is undefined. The largest 64-bit value rounds up to 2^63 as a double, so `>=` is needed to
    // catch 2^63 itself.
    if (*real >= static_cast<double>(most)) {
        return most;
    }
    return *real <= static_cast<double>(least) ? least : static_cast<std::int64_t>(std::floor(*real));
}

} // namespace

template <class Value> std::optional<Value> ProfileKey<Value>::get() const {
    const auto found = store_.values().find(key_);
    if (found == store_.values().end()) {
        return std::nullopt;
    }
    const Store::Value& value = found->second;
    if constexpr (std::is_same_v<Value, Credits>) {
        // A negative stored amount reads as 0.
        return wholeNumber(value, 0, Credits::most().amount());
    } else if constexpr (std::is_same_v<Value, int>) {
        // The clamp also makes the narrowing from 64 bits to `int` lossless.
        return wholeNumber(value, -LARGEST_COUNT, LARGEST_COUNT);
    } else if constexpr (std::is_same_v<Value, double>) {
        return realNumber(value);
    } else if constexpr (std::is_same_v<Value, Date>) {
        const auto date = exactly<Date>(value);
        return date ? std::optional(std::clamp(*date, Date(-FARTHEST_DATE.time_since_epoch()), FARTHEST_DATE)) : date;
    } else {
        return exactly<Value>(value);
    }
}

template <class Value> void ProfileKey<Value>::set(const Value& value) {
    if constexpr (std::is_same_v<Value, Credits>) {
        store_.set(key_, value.amount());
    } else if constexpr (std::is_same_v<Value, int>) {
        // Widened because `wholeNumber` looks for a 64-bit integer.
        store_.set(key_, std::int64_t{value});
    } else {
        store_.set(key_, value);
    }
}

// The member templates are defined in this file, so a key of another type needs its own line here.
template class ProfileKey<Credits>;
template class ProfileKey<int>;
template class ProfileKey<double>;
template class ProfileKey<std::string>;
template class ProfileKey<Date>;

} // namespace quellory
