#pragma once
// Ordinal text helpers with the platform's meaning: trimming (white space as the platform defines it, or
// a set of code points), splitting, joining, searching and replacing. Texts are UTF-8.
#include <cstdint>
#include <string>
#include <string_view>
#include <vector>

namespace base {

enum class SplitOptions : int32_t { None = 0, RemoveEmptyEntries = 1, TrimEntries = 2, RemoveEmptyAndTrim = 3 };

/// White space of the platform: ASCII blanks and controls 9-13, U+0085, U+00A0, U+1680, U+2000-U+200A,
/// U+2028, U+2029, U+202F, U+205F, U+3000.
bool IsWhiteSpace(char32_t cp);

std::string Trim(std::string_view text);
std::string TrimStart(std::string_view text);
std::string TrimEnd(std::string_view text);
/// Trims the code points of `chars` (a UTF-8 set) instead of white space.
std::string Trim(std::string_view text, std::string_view chars);
std::string TrimStart(std::string_view text, std::string_view chars);
std::string TrimEnd(std::string_view text, std::string_view chars);

/// Splits at every separator character / at every occurrence of the separator text (an empty separator
/// gives the whole text). TrimEntries trims white space of each part before RemoveEmptyEntries drops empties.
std::vector<std::string> Split(std::string_view text, char separator, SplitOptions options = SplitOptions::None);
std::vector<std::string> Split(std::string_view text, std::string_view separator,
                               SplitOptions options = SplitOptions::None);
/// Splits at any of the characters of `separators` (ASCII).
std::vector<std::string> SplitAny(std::string_view text, std::string_view separators,
                                  SplitOptions options = SplitOptions::None);

template <typename Range>
std::string Join(std::string_view separator, const Range& parts) {
    std::string out;
    bool first = true;
    for (const auto& part : parts) {
        if (!first) out += separator;
        out += std::string_view(part);
        first = false;
    }
    return out;
}

inline bool StartsWith(std::string_view text, std::string_view prefix) { return text.starts_with(prefix); }
inline bool EndsWith(std::string_view text, std::string_view suffix) { return text.ends_with(suffix); }
inline bool Contains(std::string_view text, std::string_view part) { return text.find(part) != std::string_view::npos; }
inline bool Contains(std::string_view text, char c) { return text.find(c) != std::string_view::npos; }
/// Every occurrence of `from`, left to right without overlaps; an empty `from` throws std::invalid_argument.
std::string Replace(std::string_view text, std::string_view from, std::string_view to);

/// Texts have no null here: "null or empty" is empty.
inline bool IsNullOrEmpty(std::string_view text) { return text.empty(); }
bool IsNullOrWhiteSpace(std::string_view text);

} // namespace base
