#pragma once
// Numbers and booleans to text and back under the invariant culture: "." as the decimal point, no group
// separators, "True"/"False". A float's default text has at most 7 significant digits ("12.5",
// "0.3333333", "1.234568E+07"); a double's is the shortest text that reads back to the same value.
#include "base/NumberFormat.h"

#include <concepts>
#include <cstdint>
#include <string>
#include <string_view>

namespace base {

class Invariant {
public:
    template <std::integral T>
        requires(!std::same_as<T, bool>)
    static std::string ToString(T value, std::string_view format = {}) {
        if constexpr (std::is_signed_v<T>) {
            return number::FormatInteger(static_cast<int64_t>(value), static_cast<int>(sizeof(T) * 8), format);
        } else {
            return number::FormatUnsigned(static_cast<uint64_t>(value), format);
        }
    }
    static std::string ToString(float value, std::string_view format = {}) {
        return number::FormatFloating(value, true, format);
    }
    static std::string ToString(double value, std::string_view format = {}) {
        return number::FormatFloating(value, false, format);
    }
    static std::string ToString(bool value) { return value ? "True" : "False"; }

    /// Integers: optional blanks, an optional sign, decimal digits, optional blanks; a value out of the
    /// type's range fails. Fractions: also a point, an exponent, "NaN", "Infinity", "-Infinity" (any case);
    /// a value beyond the type's range fails. Failure gives false and leaves result unchanged.
    static bool TryParse(std::string_view text, int32_t& result);
    static bool TryParse(std::string_view text, int64_t& result);
    static bool TryParse(std::string_view text, uint32_t& result);
    static bool TryParse(std::string_view text, uint64_t& result);
    static bool TryParse(std::string_view text, float& result);
    static bool TryParse(std::string_view text, double& result);
    /// "True" or "False" in any case, blanks around allowed.
    static bool TryParse(std::string_view text, bool& result);

    /// As TryParse; failure throws base::FormatException.
    static int32_t ParseInt(std::string_view text);
    static int64_t ParseLong(std::string_view text);
    static float ParseFloat(std::string_view text);
    static double ParseDouble(std::string_view text);
};

} // namespace base
