/*
 * Walks UTF-8 text one code point at a time and changes or compares letter case with small
 * constant tables. Utf8::Next is the single decoder: length, substring, case mapping and
 * comparison all advance through it, and it moves at least one byte per call, so their loops end.
 * Case changes go from Next through UpperOf or LowerOf to Append. The tables hold no mutable
 * state.
 */
#include "base/Utf8.h"

namespace base {

namespace {

// Ranges of alternating upper/lower pairs that start with an upper-case letter.
struct PairRange {
    char32_t first, last;
};

// Parity counts from `first`, not from zero: in the range from 0x0139 the capitals are the odd
// values. Each range must end on a lower-case letter.
constexpr PairRange kPairs[] = {
    {0x0100, 0x012F}, {0x0132, 0x0137}, {0x0139, 0x0148}, {0x014A, 0x0177}, {0x0179, 0x017E},
    {0x01DE, 0x01EF}, {0x01F8, 0x021F}, {0x03D8, 0x03EF}, {0x0460, 0x0481}, {0x048A, 0x04BF},
    {0x04C1, 0x04CE}, {0x04D0, 0x052F}, {0x1E00, 0x1E95}, {0x1EA0, 0x1EFF},
};

// Single letters whose partner is not at a fixed distance: {upper, lower}.
struct CasePair {
    char32_t upper, lower;
};

// Some rows serve upper-casing only: 0x0131 goes up to 'I', but 'I' goes down to 'i' through its
// block.
constexpr CasePair kSingles[] = {
    {0x0178, 0x00FF}, {0x039C, 0x00B5}, {0x0049, 0x0131}, {0x0053, 0x017F}, {0x0386, 0x03AC},
    {0x038C, 0x03CC}, {0x038E, 0x03CD}, {0x038F, 0x03CE}, {0x03A3, 0x03C2}, {0x04C0, 0x04CF},
};

// Blocks where lower = upper + offset: {first upper, last upper, offset}; `skip` is a hole.
struct Block {
    char32_t first, last, offset, skip;
};

// A `skip` of 0 means no hole, as no block contains 0. The hole applies on both sides: 0x00D7 and
// 0x00F7 (the multiplication and division signs) stay as they are.
constexpr Block kBlocks[] = {
    {'A', 'Z', 32, 0},           {0x00C0, 0x00DE, 32, 0x00D7}, {0x0388, 0x038A, 37, 0},
    {0x0391, 0x03AB, 32, 0x03A2}, {0x0400, 0x040F, 80, 0},      {0x0410, 0x042F, 32, 0},
};

// Blocks, then pairs, then singles; the first hit wins. Final sigma 0x03C2 falls in the hole of
// the Greek block (0x03A2 + 32) and so reaches the singles, which give 0x03A3.
char32_t UpperOf(char32_t cp) {
    for (const Block& b : kBlocks) {
        if (cp >= b.first + b.offset && cp <= b.last + b.offset && cp != b.skip + b.offset) return cp - b.offset;
    }
    for (const PairRange& r : kPairs) {
        if (cp > r.first && cp <= r.last && (cp - r.first) % 2 == 1) return cp - 1;
    }
    for (const CasePair& p : kSingles) {
        if (cp == p.lower) return p.upper;
    }
    return cp;
}

char32_t LowerOf(char32_t cp) {
    // 0x0130 lies in the gap between the first two pair ranges and has no table row, so it needs
    // its own line.
    if (cp == 0x0130) return 'i';  // capital I with dot
    for (const Block& b : kBlocks) {
        if (cp >= b.first && cp <= b.last && cp != b.skip) return cp + b.offset;
    }
    for (const PairRange& r : kPairs) {
        if (cp >= r.first && cp < r.last && (cp - r.first) % 2 == 0) return cp + 1;
    }
    for (const CasePair& p : kSingles) {
        if (cp == p.upper) return p.lower;  // I, S, Mu and Sigma never get here: their blocks come first
    }
    return cp;
}

// Maps the first `count` code points and copies the rest. An invalid byte also uses up one of the
// count, and is copied from the source because encoding the 0xFFFD that Next reports would change
// the text.
template <typename Map>
std::string MapText(std::string_view text, size_t count, Map map) {
    std::string out;
    out.reserve(text.size());
    size_t pos = 0;
    for (size_t n = 0; pos < text.size(); ++n) {
        const size_t start = pos;
        char32_t cp = 0;
        if (!Utf8::Next(text, pos, cp) || n >= count) {
            out.append(text.substr(start, pos - start));
        } else {
            Utf8::Append(out, map(cp));
        }
    }
    return out;
}

// Upper-case fold of the next code point; invalid bytes fold to values past the Unicode range.
char32_t NextFolded(std::string_view text, size_t& pos) {
    const size_t start = pos;
    char32_t cp = 0;
    // The offset keeps each bad byte apart from all real characters, a genuine U+FFFD included: it
    // equals only the same bad byte and sorts after valid text.
    if (!Utf8::Next(text, pos, cp)) return 0x110000 + static_cast<unsigned char>(text[start]);
    return UpperOf(cp);
}

} // namespace

// The caller must ensure pos < text.size(), since the lead byte is read without a check. Example:
// E2 82 AC starts with value 2, then 2 << 6 | 0x02 = 0x82, then 0x82 << 6 | 0x2C = 0x20AC.
bool Utf8::Next(std::string_view text, size_t& pos, char32_t& cp) {
    const auto byte = [&](size_t i) { return static_cast<unsigned char>(text[i]); };
    const unsigned char lead = byte(pos);
    size_t extra = 0;
    char32_t value = 0, minimum = 0;
    if (lead < 0x80) {
        cp = lead;
        ++pos;
        return true;
    } else if ((lead & 0xE0) == 0xC0) {
        extra = 1, value = lead & 0x1F, minimum = 0x80;
    } else if ((lead & 0xF0) == 0xE0) {
        extra = 2, value = lead & 0x0F, minimum = 0x800;
    } else if ((lead & 0xF8) == 0xF0) {
        extra = 3, value = lead & 0x07, minimum = 0x10000;
    } else {
        // Marks a byte that cannot start a sequence: a stray continuation byte or F8 and above.
        extra = 99;
    }
    bool valid = extra != 99;
    for (size_t i = 1; valid && i <= extra; ++i) {
        if (pos + i >= text.size() || (byte(pos + i) & 0xC0) != 0x80) {
            valid = false;
        } else {
            value = value << 6 | (byte(pos + i) & 0x3F);
        }
    }
    // `minimum` refuses forms longer than needed, such as C0 80 for 0. Moving on by one byte only
    // lets a valid character right after a broken sequence still be decoded.
    if (!valid || value < minimum || value > 0x10FFFF || (value >= 0xD800 && value <= 0xDFFF)) {
        cp = 0xFFFD;
        ++pos;
        return false;
    }
    cp = value;
    pos += extra + 1;
    return true;
}

// The inverse of Next: 0x20AC is written as E2 82 AC. It expects a valid code point and does not
// check for one.
void Utf8::Append(std::string& out, char32_t cp) {
    if (cp < 0x80) {
        out += static_cast<char>(cp);
    } else if (cp < 0x800) {
        out += static_cast<char>(0xC0 | (cp >> 6));
        out += static_cast<char>(0x80 | (cp & 0x3F));
    } else if (cp < 0x10000) {
        out += static_cast<char>(0xE0 | (cp >> 12));
        out += static_cast<char>(0x80 | ((cp >> 6) & 0x3F));
        out += static_cast<char>(0x80 | (cp & 0x3F));
    } else {
        out += static_cast<char>(0xF0 | (cp >> 18));
        out += static_cast<char>(0x80 | ((cp >> 12) & 0x3F));
        out += static_cast<char>(0x80 | ((cp >> 6) & 0x3F));
        out += static_cast<char>(0x80 | (cp & 0x3F));
    }
}

size_t Utf8::Length(std::string_view text) {
    size_t count = 0;
    char32_t cp = 0;
    for (size_t pos = 0; pos < text.size(); ++count) Next(text, pos, cp);
    return count;
}

std::string Utf8::Substring(std::string_view text, size_t start, size_t length) {
    size_t pos = 0, index = 0;
    char32_t cp = 0;
    while (pos < text.size() && index < start) {
        Next(text, pos, cp);
        ++index;
    }
    // pos never passes the end, so a start beyond the text gives an empty result instead of an
    // exception from substr.
    const size_t begin = pos;
    for (size_t n = 0; pos < text.size() && n < length; ++n) Next(text, pos, cp);
    return std::string(text.substr(begin, pos - begin));
}

char32_t Utf8::ToUpper(char32_t cp) { return UpperOf(cp); }
char32_t Utf8::ToLower(char32_t cp) { return LowerOf(cp); }
std::string Utf8::ToUpper(std::string_view text) { return MapText(text, npos, UpperOf); }
std::string Utf8::ToLower(std::string_view text) { return MapText(text, npos, LowerOf); }
std::string Utf8::ToUpperFirst(std::string_view text) { return MapText(text, 1, UpperOf); }
std::string Utf8::ToLowerFirst(std::string_view text) { return MapText(text, 1, LowerOf); }

// Folding to upper case also decides the order: "a" folds to 0x41 and sorts before "_" (0x5F),
// though its own byte 0x61 is larger.
int Utf8::CompareIgnoreCase(std::string_view a, std::string_view b) {
    size_t i = 0, j = 0;
    while (i < a.size() && j < b.size()) {
        const char32_t x = NextFolded(a, i);
        const char32_t y = NextFolded(b, j);
        if (x != y) return x < y ? -1 : 1;
    }
    // All shared positions matched, so the text with something left is the greater one.
    if (i < a.size()) return 1;
    if (j < b.size()) return -1;
    return 0;
}

} // namespace base
