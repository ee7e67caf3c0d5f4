/*
 * Turns one value into another type through ConvertValue, which picks its branch at compile time
 * from the source and target types. Text goes through FromText and ToText, and numbers bound for
 * an integer type go through helpers that check the range before they cast. The branches are
 * ordered: identical types and text come first, so the date-time refusal after them sees only
 * booleans and numbers. No state is kept, and each failure leaves as an exception.
 */
#pragma once
// General value conversion among bool, integers, float, double, date-time and text, with the meaning of
// the platform's: booleans as "True"/"False" (read in any case, blanks around allowed), integers in
// decimal, fractions to integers rounded half to even, invariant number and date texts. A text that does
// not read raises base::FormatException, a number out of range OverflowException, a conversion between a
// date-time and a boolean or number InvalidCastException.
#include "base/DateTime.h"
#include "base/FormatException.h"
#include "base/Invariant.h"
#include "foundation/utilities/Exceptions.h"

#include <cmath>
#include <concepts>
#include <cstdint>
#include <limits>
#include <string>
#include <string_view>
#include <type_traits>
#include <utility>

namespace Nimbrel::Utilities::Utils {

namespace detail {

// Type names for error messages only; a type not listed, such as uint8_t, shows as "Number".
template <class T>
constexpr const char* ConvertTypeName() {
    if constexpr (std::is_same_v<T, bool>) return "Boolean";
    else if constexpr (std::is_same_v<T, std::string>) return "String";
    else if constexpr (std::is_same_v<T, base::DateTime>) return "DateTime";
    else if constexpr (std::is_same_v<T, float>) return "Single";
    else if constexpr (std::is_same_v<T, double>) return "Double";
    else if constexpr (std::is_same_v<T, int32_t>) return "Int32";
    else if constexpr (std::is_same_v<T, int64_t>) return "Int64";
    else return "Number";
}

template <class T>
[[noreturn]] void Overflow() {
    throw OverflowException(std::string("Value was either too large or too small for an ") + ConvertTypeName<T>() + ".");
}

template <std::integral T>
T IntegerFromDouble(double d) {
    // So 2.5 gives 2 and 3.5 gives 4.
    double rounded = std::nearbyint(d);  // the default rounding mode: halves to the even neighbour
    // The negated form also catches NaN, which fails both comparisons and so ends in Overflow.
    if (!(rounded >= static_cast<double>(std::numeric_limits<T>::min()) &&
          rounded <= static_cast<double>(std::numeric_limits<T>::max()))) {
        Overflow<T>();
    }
    return static_cast<T>(rounded);
}

template <std::integral T, std::integral U>
T IntegerFromInteger(U value) {
    // std::in_range compares by mathematical value, so -1 is refused for an unsigned T instead of
    // first turning into a large positive number.
    if (!std::in_range<T>(value)) Overflow<T>();
    return static_cast<T>(value);
}

template <class T>
T FromText(std::string_view text) {
    if constexpr (std::is_same_v<T, std::string>) {
        return std::string(text);
    } else if constexpr (std::is_same_v<T, bool>) {
        bool b = false;
        if (!base::Invariant::TryParse(text, b)) throw base::FormatException("String '" + std::string(text) + "' was not recognized as a valid Boolean.");
        return b;
    } else if constexpr (std::is_same_v<T, base::DateTime>) {
        base::DateTime d;
        if (!base::DateTime::TryParse(text, d)) throw base::FormatException("String '" + std::string(text) + "' was not recognized as a valid DateTime.");
        return d;
    } else if constexpr (std::is_floating_point_v<T>) {
        T value{};
        if (!base::Invariant::TryParse(text, value)) throw base::FormatException("Input string was not in a correct format.");
        return value;
    } else {
        static_assert(std::is_integral_v<T>, "no conversion from text to this type");
        int64_t wide = 0;
        // uint64_t is parsed on its own because its upper half does not fit the int64_t that the
        // other integer types go through.
        if constexpr (std::is_same_v<T, uint64_t>) {
            uint64_t u = 0;
            if (!base::Invariant::TryParse(text, u)) throw base::FormatException("Input string was not in a correct format.");
            return u;
        } else {
            if (!base::Invariant::TryParse(text, wide)) {
                // Digits that only overflow are an overflow, anything else a format error.
                double d = 0;
                // "99999999999999999999" does not fit int64_t but reads as a double and has no
                // point or exponent, so it is an overflow; "1.5" has a point and stays a format
                // error. The digit test keeps words that might read as a double out of the
                // overflow case.
                if (base::Invariant::TryParse(text, d) && text.find_first_of(".eE") == std::string_view::npos &&
                    text.find_first_of("0123456789") != std::string_view::npos) {
                    Overflow<T>();
                }
                throw base::FormatException("Input string was not in a correct format.");
            }
            // Narrowing happens after parsing: "300" for uint8_t reads as 300 here and then raises
            // OverflowException.
            return IntegerFromInteger<T>(wide);
        }
    }
}

template <class TU>
std::string ToText(const TU& value) {
    if constexpr (std::is_same_v<TU, bool>) {
        return value ? "True" : "False";
    } else if constexpr (std::is_same_v<TU, base::DateTime>) {
        return value.ToString();
    } else if constexpr (std::is_arithmetic_v<TU>) {
        return base::Invariant::ToString(value);
    } else {
        return std::string(std::string_view(value));
    }
}

template <class T>
constexpr bool IsTextType = std::is_same_v<T, std::string> || std::is_same_v<T, std::string_view> ||
                            std::is_same_v<T, const char*> || std::is_same_v<T, char*>;

} // namespace detail

/// `value` converted to T (see the file comment for the rules and errors).
template <class T, class TU>
T ConvertValue(const TU& value) {
    using From = std::decay_t<TU>;
    // The same type is returned untouched, so text converted to text is never parsed or checked.
    if constexpr (std::is_same_v<T, From>) {
        return value;
    } else if constexpr (std::is_same_v<T, std::string>) {
        return detail::ToText(value);
    } else if constexpr (detail::IsTextType<From> || std::is_array_v<TU>) {
        // A character array is read up to its first null character, like a C string.
        return detail::FromText<T>(std::string_view(value));
    } else if constexpr (std::is_same_v<T, base::DateTime> || std::is_same_v<From, base::DateTime>) {
        // Must stay after the two text branches, since a date-time converts to and from text but
        // to nothing else.
        throw InvalidCastException(std::string("Invalid cast from '") + detail::ConvertTypeName<From>() + "' to '" +
                                   detail::ConvertTypeName<T>() + "'.");
    } else if constexpr (std::is_same_v<T, bool>) {
        // Any nonzero number is true, including 0.1 and NaN, which compares unequal to zero.
        return value != From{};
    } else if constexpr (std::is_same_v<From, bool>) {
        return static_cast<T>(value ? 1 : 0);
    } else if constexpr (std::is_integral_v<T> && std::is_floating_point_v<From>) {
        return detail::IntegerFromDouble<T>(static_cast<double>(value));
    } else if constexpr (std::is_integral_v<T> && std::is_integral_v<From>) {
        return detail::IntegerFromInteger<T>(value);
    } else {
        static_assert(std::is_floating_point_v<T>, "no conversion to this type");
        // Reached by numbers going to float or double. Precision can be lost without an error: the
        // integer 16777217 becomes 16777216 as a float.
        return static_cast<T>(value);
    }
}

} // namespace Nimbrel::Utilities::Utils
