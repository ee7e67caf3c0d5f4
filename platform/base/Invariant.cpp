/*
 * Reads integers, fractions and booleans from text without consulting the locale. The public
 * overloads choose a template by the result's type, and the throwing forms go through ParseOrThrow
 * back to those same overloads, so both accept exactly the same text. Blanks and the sign are
 * handled here, while std::from_chars converts the bare digits. A result is written only once the
 * text has been accepted.
 */
#include "base/Invariant.h"

#include "base/FormatException.h"
#include "base/PatternText.h"

#include <algorithm>
#include <charconv>
#include <cmath>
#include <limits>

namespace base {

namespace {


// Folds ASCII letters only; other bytes must match exactly.
bool EqualsIgnoreCase(std::string_view a, std::string_view b) {
    if (a.size() != b.size()) return false;
    for (size_t i = 0; i < a.size(); ++i) {
        const auto lower = [](char c) { return c >= 'A' && c <= 'Z' ? static_cast<char>(c - 'A' + 'a') : c; };
        if (lower(a[i]) != lower(b[i])) return false;
    }
    return true;
}

// Strips blanks and one sign, reads the magnitude as 64-bit unsigned, then checks it against the
// range of T.
template <typename T>
bool ParseInteger(std::string_view text, T& result) {
    text = pattern::TrimBlanks(text);
    bool negative = false;
    if (!text.empty() && (text[0] == '+' || text[0] == '-')) {
        negative = text[0] == '-';
        text.remove_prefix(1);
    }
    // Requiring a digit here refuses an empty text, a lone sign and a second sign such as "+-5".
    if (text.empty() || text[0] < '0' || text[0] > '9') return false;
    // Read the magnitude unsigned so that the type's minimum parses too.
    unsigned long long magnitude = 0;
    const auto [end, error] = std::from_chars(text.data(), text.data() + text.size(), magnitude);
    // The first test catches magnitudes beyond 64 bits, the second trailing characters as in
    // "12x".
    if (error != std::errc() || end != text.data() + text.size()) return false;
    using Limits = std::numeric_limits<T>;
    if (negative) {
        if constexpr (!Limits::is_signed) {
            // An unsigned type still accepts "-0".
            if (magnitude != 0) return false;
            result = 0;
            return true;
        } else {
            // The negative side reaches one further than the positive. For int32_t, 2147483648
            // passes, and the unsigned subtraction wraps so that the cast yields -2147483648
            // without signed overflow.
            if (magnitude > static_cast<unsigned long long>(Limits::max()) + 1) return false;
            result = static_cast<T>(0 - magnitude);
            return true;
        }
    }
    if (magnitude > static_cast<unsigned long long>(Limits::max())) return false;
    result = static_cast<T>(magnitude);
    return true;
}

// Checks the grammar up front, since std::from_chars would also take words such as "inf" and would
// stop quietly before an incomplete exponent. "5." and ".5" pass; "." and "1e" do not.
bool ValidFractionText(std::string_view body) {
    // digits [. digits] [e [sign] digits], with at least one digit before the exponent
    size_t i = 0, mantissaDigits = 0;
    while (i < body.size() && body[i] >= '0' && body[i] <= '9') ++i, ++mantissaDigits;
    if (i < body.size() && body[i] == '.') {
        ++i;
        while (i < body.size() && body[i] >= '0' && body[i] <= '9') ++i, ++mantissaDigits;
    }
    if (mantissaDigits == 0) return false;
    if (i < body.size() && (body[i] == 'e' || body[i] == 'E')) {
        ++i;
        if (i < body.size() && (body[i] == '+' || body[i] == '-')) ++i;
        const size_t start = i;
        while (i < body.size() && body[i] >= '0' && body[i] <= '9') ++i;
        if (i == start) return false;
    }
    return i == body.size();
}

// Roughly log10 of a valid fraction text: positive for large values, negative for tiny ones.
long DecimalMagnitude(std::string_view body) {
    const size_t e = body.find_first_of("eE");
    long exponent = 0;
    if (e != std::string_view::npos) {
        std::string_view digits = body.substr(e + 1);
        const bool negative = !digits.empty() && digits[0] == '-';
        if (!digits.empty() && (digits[0] == '+' || digits[0] == '-')) digits.remove_prefix(1);
        // The cap keeps a very long exponent from overflowing while leaving it far outside the
        // range of a double.
        for (char c : digits) exponent = std::min(exponent * 10 + (c - '0'), 100'000L);
        if (negative) exponent = -exponent;
        body = body.substr(0, e);
    }
    const size_t point = std::min(body.find('.'), body.size());
    const size_t first = body.find_first_of("123456789");
    // With no nonzero digit the value is zero, so it counts as tiny.
    if (first == std::string_view::npos) return -100'000;
    // Counts from the first nonzero digit to the point: "123.4" gives 3, "0.5" gives 0, "0.001"
    // gives -2, and "1e39" gives 39 + 1 = 40.
    return exponent + (first < point ? static_cast<long>(point - first) : -static_cast<long>(first - point) + 1);
}

// The special words are tried before the grammar check, which would refuse them.
template <typename T>
bool ParseFraction(std::string_view text, T& result) {
    text = pattern::TrimBlanks(text);
    bool negative = false;
    std::string_view body = text;
    if (!body.empty() && (body[0] == '+' || body[0] == '-')) {
        negative = body[0] == '-';
        body.remove_prefix(1);
    }
    // Compared with the sign still attached, so "-NaN" is refused, whereas Infinity below is
    // compared without it and may carry either sign.
    if (EqualsIgnoreCase(text, "NaN")) {
        result = std::numeric_limits<T>::quiet_NaN();
        return true;
    }
    if (EqualsIgnoreCase(body, "Infinity")) {
        result = negative ? -std::numeric_limits<T>::infinity() : std::numeric_limits<T>::infinity();
        return true;
    }
    if (!ValidFractionText(body)) return false;
    T value{};
    // Converts the unsigned body because std::from_chars does not accept a leading plus; the sign
    // is applied at the end, so "-0" gives negative zero.
    const auto [end, error] = std::from_chars(body.data(), body.data() + body.size(), value);
    if (end != body.data() + body.size()) return false;
    // The same error reports both overflow and underflow and leaves value unset, so the magnitude
    // decides. For a float, "1e60" gives 61 and fails, while "1e-60" gives -59 and becomes zero.
    if (error == std::errc::result_out_of_range) {
        // Too small underflows to zero; too large is refused.
        if (DecimalMagnitude(body) > 0) return false;
        value = 0;
    } else if (error != std::errc()) {
        return false;
    }
    result = negative ? -value : value;
    return true;
}

// The type of value selects the TryParse overload, so T must be one of the types declared there.
template <typename T>
T ParseOrThrow(std::string_view text) {
    T value{};
    if (!Invariant::TryParse(text, value)) throw FormatException();
    return value;
}

} // namespace

bool Invariant::TryParse(std::string_view text, int32_t& result) { return ParseInteger(text, result); }
bool Invariant::TryParse(std::string_view text, int64_t& result) { return ParseInteger(text, result); }
bool Invariant::TryParse(std::string_view text, uint32_t& result) { return ParseInteger(text, result); }
bool Invariant::TryParse(std::string_view text, uint64_t& result) { return ParseInteger(text, result); }
bool Invariant::TryParse(std::string_view text, float& result) { return ParseFraction(text, result); }
bool Invariant::TryParse(std::string_view text, double& result) { return ParseFraction(text, result); }

// Only the two words count; "1" and "0" are refused.
bool Invariant::TryParse(std::string_view text, bool& result) {
    text = pattern::TrimBlanks(text);
    if (EqualsIgnoreCase(text, "True")) {
        result = true;
        return true;
    }
    if (EqualsIgnoreCase(text, "False")) {
        result = false;
        return true;
    }
    return false;
}

int32_t Invariant::ParseInt(std::string_view text) { return ParseOrThrow<int32_t>(text); }
int64_t Invariant::ParseLong(std::string_view text) { return ParseOrThrow<int64_t>(text); }
float Invariant::ParseFloat(std::string_view text) { return ParseOrThrow<float>(text); }
double Invariant::ParseDouble(std::string_view text) { return ParseOrThrow<double>(text); }

} // namespace base
