#pragma once
// Pieces shared by the date-time, time-span and number pattern readers: repeated letters, quoted
// literals and zero-padded numbers.
#include <cstddef>
#include <cstdint>
#include <string>
#include <string_view>

namespace base::pattern {

/// How many times the character at pos repeats from pos on (at least 1).
inline size_t RepeatCount(std::string_view format, size_t pos) {
    size_t end = pos + 1;
    while (end < format.size() && format[end] == format[pos]) {
        ++end;
    }
    return end - pos;
}

/// Reads a literal quoted by format[pos] (' or ") up to its closing quote, with "\" escaping the next
/// character. Appends the text to out and returns the number of pattern characters used, or 0 when the
/// closing quote is missing.
inline size_t ReadQuoted(std::string_view format, size_t pos, std::string& out) {
    const char quote = format[pos];
    size_t i = pos + 1;
    while (i < format.size() && format[i] != quote) {
        if (format[i] == '\\' && i + 1 < format.size()) {
            ++i;
        }
        out += format[i];
        ++i;
    }
    if (i >= format.size()) {
        return 0;
    }
    return i + 1 - pos;
}

/// The decimal digits of value, left-padded with zeros to at least minDigits.
inline std::string PadNumber(int64_t value, size_t minDigits) {
    const bool negative = value < 0;
    uint64_t magnitude = negative ? 0 - static_cast<uint64_t>(value) : static_cast<uint64_t>(value);
    std::string digits;
    do {
        digits.insert(digits.begin(), static_cast<char>('0' + magnitude % 10));
        magnitude /= 10;
    } while (magnitude != 0);
    if (digits.size() < minDigits) {
        digits.insert(0, minDigits - digits.size(), '0');
    }
    return negative ? "-" + digits : digits;
}

/// The first n digits of a tick fraction (0..9'999'999, seven digits); with trim, trailing zeros dropped.
inline std::string FractionDigits(int64_t fractionTicks, size_t n, bool trim) {
    std::string digits = PadNumber(fractionTicks, 7).substr(0, n);
    if (trim) {
        while (!digits.empty() && digits.back() == '0') {
            digits.pop_back();
        }
    }
    return digits;
}

inline bool IsBlank(char c) { return c == ' ' || c == '\t' || c == '\r' || c == '\n' || c == '\v' || c == '\f'; }

/// The text without ASCII blanks at either end.
inline std::string_view TrimBlanks(std::string_view text) {
    while (!text.empty() && IsBlank(text.front())) text.remove_prefix(1);
    while (!text.empty() && IsBlank(text.back())) text.remove_suffix(1);
    return text;
}

inline bool IsDigit(char c) { return c >= '0' && c <= '9'; }

/// Reads between minDigits and maxDigits decimal digits at text[pos]; advances pos on success.
inline bool ReadDigits(std::string_view text, size_t& pos, size_t minDigits, size_t maxDigits, int64_t& value) {
    size_t i = pos;
    value = 0;
    while (i < text.size() && i - pos < maxDigits && IsDigit(text[i])) {
        if (value > 99'999'999'999'999'999) return false;  // more digits than any field holds
        value = value * 10 + (text[i] - '0');
        ++i;
    }
    if (i - pos < minDigits) {
        return false;
    }
    pos = i;
    return true;
}

} // namespace base::pattern
