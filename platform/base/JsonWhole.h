#pragma once
// Whole numbers read from JSON without the JSON library's silent conversions: a value beyond the
// target's range (which a cast would turn into undefined behaviour), with a fraction, or not a number
// is refused with a message naming the member. Every reader of outside whole numbers goes through it.
#include <nlohmann/json.hpp>

#include <cmath>
#include <cstdint>
#include <limits>
#include <optional>
#include <stdexcept>
#include <string>
#include <string_view>
#include <type_traits>

namespace base {

/// `value`, the member `member`, as T; nullopt with the reason in `error` ("member <name> is not a
/// number", "member <name> is not a whole number in range") when it cannot be one. A floating value
/// without a fraction (256.0) counts as whole.
template <class T>
std::optional<T> JsonWholeNumber(const nlohmann::json& value, std::string_view member, std::string& error) {
    static_assert(std::is_integral_v<T> && !std::is_same_v<T, bool>);
    using Limits = std::numeric_limits<T>;
    if (value.is_number_unsigned()) {
        const auto v = value.get<uint64_t>();
        if (v <= static_cast<uint64_t>(Limits::max())) return static_cast<T>(v);
    } else if (value.is_number_integer()) {
        const auto v = value.get<int64_t>();
        const bool fits = std::is_signed_v<T> ? v >= static_cast<int64_t>(Limits::min()) &&
                                                    (Limits::digits >= 63 || v <= static_cast<int64_t>(Limits::max()))
                                              : v >= 0 && static_cast<uint64_t>(v) <= static_cast<uint64_t>(Limits::max());
        if (fits) return static_cast<T>(v);
    } else if (value.is_number_float()) {
        const double d = value.get<double>();
        // 2^digits is the first value past the range; it and -2^digits are exact doubles.
        const double bound = std::ldexp(1.0, Limits::digits);
        if (std::isfinite(d) && d == std::trunc(d) && d >= (std::is_signed_v<T> ? -bound : 0.0) && d < bound) {
            return static_cast<T>(d);
        }
    } else {
        error = "member " + std::string(member) + " is not a number";
        return std::nullopt;
    }
    error = "member " + std::string(member) + " is not a whole number in range";
    return std::nullopt;
}

/// The throwing form: std::invalid_argument with the reason.
template <class T>
T JsonWholeNumber(const nlohmann::json& value, std::string_view member) {
    std::string error;
    if (auto v = JsonWholeNumber<T>(value, member, error)) return *v;
    throw std::invalid_argument(error);
}

} // namespace base
