/*
 * Turns styled characters into positioned glyphs in three passes: measure each character, split
 * the text into [start, end) ranges, then place each range as a line. All three share the input's
 * character indices. Build replaces the earlier result, and empty input leaves no lines and zero
 * size. Alignment is not applied here: lines start at x 0.
 */
#include "ui/TextLayout.h"

#include <algorithm>

namespace ui {

namespace {

struct Measured {
    TTF_Font* font;
    int size;
    FontStyle style;
    float advance;
    float lineHeight;
    float ascent;
};

// Tags can only add to the base style: a bold base (1) with an italic character (2) gives 3.
FontStyle StyleOf(FontStyle base, const StyledChar& c) {
    int s = int(base);
    if (c.bold) s |= 1;
    if (c.italic) s |= 2;
    return static_cast<FontStyle>(s);
}

bool IsSpace(char32_t c) { return c == U' ' || c == U'\t' || c == 0x3000; }

} // namespace

void TextLayout::Build(const std::vector<StyledChar>& chars, const TextLayoutSettings& st) {
    _glyphs.clear();
    _lines.clear();
    _width = _height = 0;
    if (chars.empty()) return;
    std::vector<Measured> m(chars.size());
    TTF_Font* baseFont = Fonts::Get(st.family, st.style, st.fontSize);
    float baseLine = float(Fonts::LineSkip(baseFont));
    for (size_t i = 0; i < chars.size(); ++i) {
        int size = chars[i].size > 0 ? chars[i].size : st.fontSize;
        TTF_Font* f = Fonts::Get(st.family, StyleOf(st.style, chars[i]), size);
        float adv = 0;
        // A tab is as wide as a space; a line break, or a character without a font, takes no
        // width.
        if (f && chars[i].cp != U'\n') adv = float(Fonts::GetGlyph(f, chars[i].cp == U'\t' ? U' ' : chars[i].cp).advance);
        m[i] = {f, size, StyleOf(st.style, chars[i]), adv, float(Fonts::LineSkip(f)), float(Fonts::Ascent(f))};
    }
    // Break into lines: [start, end) ranges of characters.
    std::vector<std::pair<size_t, size_t>> ranges;
    size_t start = 0;
    while (start <= chars.size()) {
        float w = 0;
        size_t i = start, lastBreak = std::string::npos;
        bool hardBreak = false;
        for (; i < chars.size(); ++i) {
            if (chars[i].cp == U'\n') {
                hardBreak = true;
                break;
            }
            if (IsSpace(chars[i].cp)) lastBreak = i;
            // Blanks never force a wrap, so they may hang past the edge. Requiring i > start puts
            // at least one character on a wrapped line; without it a very narrow width would loop
            // forever.
            if (st.wrapWidth >= 0 && w + m[i].advance > st.wrapWidth + 0.01f && i > start && !IsSpace(chars[i].cp)) break;
            w += m[i].advance;
        }
        if (i >= chars.size() || hardBreak) {
            ranges.push_back({start, i});
            if (i >= chars.size()) break;
            start = i + 1; // skip the line break
            if (start == chars.size()) {
                // Text ending in a line break gets an empty last line.
                ranges.push_back({start, start});
                break;
            }
            continue;
        }
        // Wraps at the last blank, or inside the word when there is none. For "ab cd" with
        // advances of 10 and a width of 40, d overflows at i = 4 and lastBreak is 2, so this line
        // is [0, 2) and the next starts at 3.
        size_t end = (lastBreak != std::string::npos && lastBreak > start) ? lastBreak : i;
        ranges.push_back({start, end});
        start = end;
        while (start < chars.size() && IsSpace(chars[start].cp)) ++start; // the next line starts at a word
        if (start >= chars.size()) break;
    }
    float y = 0;
    for (auto [s, e] : ranges) {
        Line line;
        line.top = y;
        line.first = int(_glyphs.size());
        float lineHeight = baseLine, ascent = float(Fonts::Ascent(baseFont));
        for (size_t i = s; i < e; ++i) {
            lineHeight = std::max(lineHeight, m[i].lineHeight);
            ascent = std::max(ascent, m[i].ascent);
        }
        // Trailing blanks do not count toward the line's width.
        size_t trimmed = e;
        while (trimmed > s && IsSpace(chars[trimmed - 1].cp)) --trimmed;
        float x = 0;
        for (size_t i = s; i < e; ++i) {
            if (i < trimmed || !IsSpace(chars[i].cp)) {
                PlacedGlyph g;
                g.font = m[i].font;
                g.size = m[i].size;
                g.style = m[i].style;
                g.cp = chars[i].cp == U'\t' ? U' ' : chars[i].cp;
                g.x = x;
                // Puts mixed sizes on one baseline: with a line ascent of 20, a glyph of ascent 12
                // starts 8 lower.
                g.top = y + ascent - m[i].ascent;
                g.tinted = chars[i].color.has_value();
                g.color = chars[i].color.value_or(engine::Color::white());
                g.index = int(i);
                _glyphs.push_back(g);
            }
            x += m[i].advance;
            // Never reached on a line of blanks only, whose width stays 0.
            if (i + 1 == trimmed) line.width = x;
        }
        line.count = int(_glyphs.size()) - line.first;
        line.height = lineHeight * st.lineSpacing;
        y += line.height;
        _width = std::max(_width, line.width);
        _lines.push_back(line);
    }
    _height = y;
}

} // namespace ui
