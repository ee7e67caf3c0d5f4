#pragma once
// Composite formats with the platform's meaning: "{index[,alignment][:format]}" with "{{" and "}}" for
// braces, e.g. Format("{0} of {1:f2}", a, b), "{0:00}", "{0:D2}", "{0,-8}". Numbers use the invariant
// culture and the numeric format strings of base/NumberFormat.h; DateTime, TimeSpan and Guid take their
// own format strings; any type with ToString() or ToString(std::string_view) prints through it; bool
// prints "True"/"False"; enums print their number. A malformed format or an index past the arguments
// throws base::FormatException.
#include "base/NumberFormat.h"

#include <concepts>
#include <cstdint>
#include <functional>
#include <span>
#include <string>
#include <string_view>
#include <type_traits>
#include <variant>

namespace base {

class FormatArg {
public:
    using Custom = std::function<std::string(std::string_view format)>;

    FormatArg(std::nullptr_t) {}
    FormatArg(bool value) : _value(value) {}
    FormatArg(char value) : _value(std::string(1, value)) {}
    FormatArg(float value) : _value(value) {}
    FormatArg(double value) : _value(value) {}
    FormatArg(const char* value) : _value(std::string_view(value ? value : "")) {}
    FormatArg(std::string_view value) : _value(value) {}
    FormatArg(const std::string& value) : _value(std::string_view(value)) {}

    template <std::integral T>
        requires(!std::same_as<T, bool> && !std::same_as<T, char>)
    FormatArg(T value) {
        if constexpr (std::is_signed_v<T>) {
            _value = Signed{static_cast<int64_t>(value), static_cast<int>(sizeof(T) * 8)};
        } else {
            _value = static_cast<uint64_t>(value);
        }
    }

    template <typename E>
        requires std::is_enum_v<E>
    FormatArg(E value) : FormatArg(static_cast<std::underlying_type_t<E>>(value)) {}

    /// Objects are held by reference: the argument must outlive the Format call (it always does).
    template <typename T>
        requires(!std::is_arithmetic_v<T> && !std::is_enum_v<T> && !std::is_convertible_v<const T&, std::string_view> &&
                 requires(const T& t) { { t.ToString() } -> std::convertible_to<std::string>; })
    FormatArg(const T& value) {
        _value = Custom([&value](std::string_view format) -> std::string {
            if constexpr (requires { { value.ToString(format) } -> std::convertible_to<std::string>; }) {
                return format.empty() ? std::string(value.ToString()) : std::string(value.ToString(format));
            } else {
                return value.ToString();
            }
        });
    }

    /// The argument's text under a format string ("" for the default).
    std::string Render(std::string_view format) const;

private:
    struct Signed {
        int64_t value;
        int bits;
    };
    std::variant<std::monostate, bool, std::string, std::string_view, float, double, Signed, uint64_t, Custom> _value;
};

/// Formats with an explicit argument list.
std::string FormatArgs(std::string_view format, std::span<const FormatArg> args);

template <typename... Args>
std::string Format(std::string_view format, const Args&... args) {
    if constexpr (sizeof...(Args) == 0) {
        return FormatArgs(format, {});
    } else {
        const FormatArg list[] = {FormatArg(args)...};
        return FormatArgs(format, list);
    }
}

} // namespace base
