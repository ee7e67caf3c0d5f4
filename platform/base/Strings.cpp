/*
 * Trims, splits and replaces text held as UTF-8 and returns new strings. The trim functions share
 * one scan over code points and differ in the ends they cut and the test they pass in. The split
 * functions cut where bytes match, then hand their pieces to one common step that applies the
 * options.
 */
#include "base/Strings.h"

#include "base/Utf8.h"

#include <stdexcept>

namespace base {

namespace {

bool InSet(char32_t cp, std::string_view chars) {
    size_t pos = 0;
    char32_t c = 0;
    while (pos < chars.size()) {
        Utf8::Next(chars, pos, c);
        if (c == cp) return true;
    }
    return false;
}

// Byte offsets of the text that remains after trimming code points matching `trimmed`.
template <typename Pred>
std::string TrimWith(std::string_view text, bool start, bool end, Pred trimmed) {
    // These bounds cover the whole text until a scan narrows them. If the first scan trims
    // everything, begin reaches the end and the result is empty.
    size_t begin = 0, finish = text.size();
    if (start) {
        size_t pos = 0;
        char32_t cp = 0;
        while (pos < text.size()) {
            const size_t at = pos;
            // Next has already moved pos on, so the start of this code point was saved beforehand.
            // A sequence that Next rejects is kept and stops the trimming.
            if (!Utf8::Next(text, pos, cp) || !trimmed(cp)) {
                begin = at;
                break;
            }
            begin = pos;
        }
    }
    if (end) {
        // Walk forward remembering where the last kept code point ends.
        size_t pos = begin, lastKept = begin;
        char32_t cp = 0;
        while (pos < text.size()) {
            const bool valid = Utf8::Next(text, pos, cp);
            // Trimmed code points inside the text do no harm, because a later kept one moves the
            // mark on: "ab c  " ends with the mark at 4, after the "c".
            if (!valid || !trimmed(cp)) lastKept = pos;
        }
        finish = lastKept;
    }
    return std::string(text.substr(begin, finish - begin));
}

std::vector<std::string> Finish(std::vector<std::string> parts, SplitOptions options) {
    const auto flags = static_cast<int32_t>(options);
    std::vector<std::string> out;
    out.reserve(parts.size());
    for (std::string& part : parts) {
        // Trimming has to come before the empty test: "a, ,b" split at the comma with both options
        // gives "a" and "b", while removal alone keeps the blank piece.
        if (flags & static_cast<int32_t>(SplitOptions::TrimEntries)) part = Trim(part);
        if ((flags & static_cast<int32_t>(SplitOptions::RemoveEmptyEntries)) && part.empty()) continue;
        out.push_back(std::move(part));
    }
    return out;
}

} // namespace

bool IsWhiteSpace(char32_t cp) {
    return cp == ' ' || (cp >= 0x09 && cp <= 0x0D) || cp == 0x85 || cp == 0xA0 || cp == 0x1680 ||
           (cp >= 0x2000 && cp <= 0x200A) || cp == 0x2028 || cp == 0x2029 || cp == 0x202F || cp == 0x205F ||
           cp == 0x3000;
}

std::string Trim(std::string_view text) { return TrimWith(text, true, true, IsWhiteSpace); }
std::string TrimStart(std::string_view text) { return TrimWith(text, true, false, IsWhiteSpace); }
std::string TrimEnd(std::string_view text) { return TrimWith(text, false, true, IsWhiteSpace); }

std::string Trim(std::string_view text, std::string_view chars) {
    return TrimWith(text, true, true, [chars](char32_t cp) { return InSet(cp, chars); });
}
std::string TrimStart(std::string_view text, std::string_view chars) {
    return TrimWith(text, true, false, [chars](char32_t cp) { return InSet(cp, chars); });
}
std::string TrimEnd(std::string_view text, std::string_view chars) {
    return TrimWith(text, false, true, [chars](char32_t cp) { return InSet(cp, chars); });
}

std::vector<std::string> Split(std::string_view text, char separator, SplitOptions options) {
    // The view points at the parameter itself, which lives until SplitAny has returned.
    return SplitAny(text, std::string_view(&separator, 1), options);
}

std::vector<std::string> Split(std::string_view text, std::string_view separator, SplitOptions options) {
    std::vector<std::string> parts;
    // An empty separator would match at each position without moving forward, so the text is
    // returned as a single piece.
    if (separator.empty()) {
        parts.emplace_back(text);
        return Finish(std::move(parts), options);
    }
    size_t start = 0;
    for (size_t found = text.find(separator); found != std::string_view::npos; found = text.find(separator, start)) {
        parts.emplace_back(text.substr(start, found - start));
        start = found + separator.size();
    }
    // The rest is added even when empty: "a," gives "a" and an empty piece, and a text without the
    // separator gives itself.
    parts.emplace_back(text.substr(start));
    return Finish(std::move(parts), options);
}

std::vector<std::string> SplitAny(std::string_view text, std::string_view separators, SplitOptions options) {
    std::vector<std::string> parts;
    size_t start = 0;
    for (size_t found = text.find_first_of(separators); found != std::string_view::npos;
         found = text.find_first_of(separators, start)) {
        parts.emplace_back(text.substr(start, found - start));
        // Each separator is one byte and ends a piece, so "a;,b" split at ";," has an empty piece
        // in the middle.
        start = found + 1;
    }
    parts.emplace_back(text.substr(start));
    return Finish(std::move(parts), options);
}

std::string Replace(std::string_view text, std::string_view from, std::string_view to) {
    if (from.empty()) {
        throw std::invalid_argument("String cannot be of zero length.");
    }
    std::string out;
    size_t start = 0;
    for (size_t found = text.find(from); found != std::string_view::npos; found = text.find(from, start)) {
        out.append(text.substr(start, found - start));
        out.append(to);
        // The search goes on behind the match in the source, so inserted text is not replaced
        // again: "aaa" with "aa" to "a" gives "aa".
        start = found + from.size();
    }
    out.append(text.substr(start));
    return out;
}

bool IsNullOrWhiteSpace(std::string_view text) { return Trim(text).empty(); }

} // namespace base
