#pragma once
// UTF-8 text by code points: length, substring, and upper/lower case of Latin (with Latin-1 and
// Latin Extended), Greek and Cyrillic letters from a small built-in table (no locale). Bytes that are not
// valid UTF-8 count as one code point each and pass through unchanged.
#include <cstddef>
#include <string>
#include <string_view>

namespace base {

class Utf8 {
public:
    static constexpr size_t npos = static_cast<size_t>(-1);

    /// Decodes the code point at pos and moves pos past it. An invalid byte gives false, moves pos by one
    /// and sets cp to 0xFFFD.
    static bool Next(std::string_view text, size_t& pos, char32_t& cp);
    static void Append(std::string& out, char32_t cp);

    /// The number of code points.
    static size_t Length(std::string_view text);
    /// Up to `length` code points from code point `start`; a range past the end is cut to the text.
    static std::string Substring(std::string_view text, size_t start, size_t length = npos);

    static char32_t ToUpper(char32_t cp);
    static char32_t ToLower(char32_t cp);
    static std::string ToUpper(std::string_view text);
    static std::string ToLower(std::string_view text);
    /// Only the first code point changes case.
    static std::string ToUpperFirst(std::string_view text);
    static std::string ToLowerFirst(std::string_view text);

    /// Ordinal comparison after folding both texts to upper case: <0, 0 or >0.
    static int CompareIgnoreCase(std::string_view a, std::string_view b);
    static bool EqualsIgnoreCase(std::string_view a, std::string_view b) { return CompareIgnoreCase(a, b) == 0; }
};

} // namespace base
