/*
 * Turns markup into a flat list of characters, each carrying its resolved style and its byte range
 * in the markup. Parse makes one pass, with ApplyTag pushing and popping style stacks as tags go
 * by; StripTags, Prefix and VisibleLength are all built on its result. Escape goes the other way
 * and wraps text so that Parse gives it back unchanged.
 */
#include "ui/RichText.h"

#include "base/Utf8.h"

#include <algorithm>
#include <cstdlib>

namespace ui {

namespace {

// One stack for each kind of tag, with the innermost value on top. The stacks are independent, so
// crossed tags such as <b><i></b></i> are accepted.
struct Style {
    std::vector<bool> bold, italic;
    std::vector<engine::Color> colors;
    std::vector<int> sizes;
};

bool NamedColor(std::string_view name, engine::Color& out) {
    struct Named { const char* n; engine::Color c; };
    static const Named names[] = {
        {"black", {0, 0, 0, 1}}, {"white", {1, 1, 1, 1}}, {"red", {1, 0, 0, 1}}, {"green", {0, 0.5f, 0, 1}},
        {"blue", {0, 0, 1, 1}}, {"yellow", {1, 1, 0, 1}}, {"orange", {1, 0.647f, 0, 1}}, {"grey", {0.5f, 0.5f, 0.5f, 1}},
        {"gray", {0.5f, 0.5f, 0.5f, 1}}, {"cyan", {0, 1, 1, 1}}, {"magenta", {1, 0, 1, 1}}, {"lime", {0, 1, 0, 1}},
    };
    for (auto& n : names) {
        if (name == n.n) {
            out = n.c;
            return true;
        }
    }
    return false;
}

/// Applies the tag at text[pos] ('<'); returns its length, or 0 when it is not a valid tag.
size_t ApplyTag(std::string_view text, size_t pos, Style& st) {
    size_t close = text.find('>', pos);
    if (close == std::string_view::npos) return 0;
    std::string_view tag = text.substr(pos + 1, close - pos - 1);
    size_t len = close - pos + 1;
    // An end tag with nothing open returns 0, so Parse shows it as text.
    auto pop = [len](auto& v) -> size_t {
        if (v.empty()) return 0;
        v.pop_back();
        return len;
    };
    if (tag == "b") { st.bold.push_back(true); return len; }
    if (tag == "i") { st.italic.push_back(true); return len; }
    if (tag == "/b") return pop(st.bold);
    if (tag == "/i") return pop(st.italic);
    if (tag == "/color") return pop(st.colors);
    if (tag == "/size") return pop(st.sizes);
    if (tag.starts_with("color=")) {
        std::string value(tag.substr(6));
        // Quotes are optional, but have to match: "red" and 'red' both give red.
        if (value.size() >= 2 && (value.front() == '"' || value.front() == '\'') && value.back() == value.front())
            value = value.substr(1, value.size() - 2);
        engine::Color c;
        // The length test admits # with 6 or 8 digits; a shorter form such as #fff stays visible
        // as text.
        bool ok = value.starts_with("#") ? (value.size() == 7 || value.size() == 9) && engine::Color::TryParseHtml(value.c_str(), c)
                                         : NamedColor(value, c);
        if (!ok) return 0;
        st.colors.push_back(c);
        return len;
    }
    if (tag.starts_with("size=")) {
        std::string value(tag.substr(5));
        char* endp = nullptr;
        long n = std::strtol(value.c_str(), &endp, 10);
        // The whole value has to be a number from 1 to 1000: "12px" fails because parsing stops at
        // p, and a number too big for long saturates and fails the upper limit.
        if (value.empty() || *endp != '\0' || n <= 0 || n > 1000) return 0;
        st.sizes.push_back(int(n));
        return len;
    }
    return 0;
}

constexpr std::string_view kNoParse = "<noparse>";
constexpr std::string_view kNoParseEnd = "</noparse>";

} // namespace

std::vector<StyledChar> RichText::Parse(std::string_view text, bool rich) {
    std::vector<StyledChar> out;
    Style st;
    size_t pos = 0, begin = 0;
    bool literal = false; // inside <noparse>
    size_t literalEnd = 0; // where its text ends
    while (pos < text.size()) {
        if (literal && pos == literalEnd) {
            pos += kNoParseEnd.size();
            literal = false;
            continue;
        }
        if (rich && !literal && text.substr(pos).starts_with(kNoParse)) {
            pos += kNoParse.size();
            literal = true;
            // Without an end tag, find gives npos and the minimum makes that the end of the text;
            // the loop then stops before the end-tag skip above can run.
            literalEnd = std::min(text.find(kNoParseEnd, pos), text.size());
            continue;
        }
        if (rich && !literal && text[pos] == '<') {
            size_t len = ApplyTag(text, pos, st);
            if (len > 0) {
                pos += len;
                continue;
            }
        }
        StyledChar ch;
        ch.begin = begin;
        base::Utf8::Next(text, pos, ch.cp);
        ch.end = pos;
        ch.bold = !st.bold.empty();
        ch.italic = !st.italic.empty();
        if (!st.colors.empty()) ch.color = st.colors.back();
        ch.size = st.sizes.empty() ? 0 : st.sizes.back();
        out.push_back(ch);
        // begin moves only when a character is stored, so skipped tags fall to the character after
        // them. In <b>A</b>B, A covers bytes 0 to 4 and B covers 4 to 9.
        begin = pos;
    }
    return out;
}

std::string RichText::StripTags(std::string_view markup) {
    std::string out;
    // Text from inside <noparse> comes out bare, so parsing the result again may find tags in it.
    for (const StyledChar& c : Parse(markup)) base::Utf8::Append(out, c.cp);
    return out;
}

std::string RichText::Prefix(std::string_view markup, size_t count) {
    if (count == 0) return "";
    auto chars = Parse(markup);
    if (count >= chars.size()) return std::string(markup);
    // Cuts right after the last wanted character: one character of <b>A</b>B gives <b>A. The tag
    // stays open, which Parse accepts. Asking for all characters returns the markup whole,
    // trailing tags included.
    return std::string(markup.substr(0, chars[count - 1].end));
}

size_t RichText::VisibleLength(std::string_view markup) { return Parse(markup).size(); }

std::string RichText::Escape(std::string_view text) {
    std::string out;
    out.reserve(text.size());
    for (char c : text) {
        // Wrapping "<" alone is enough, since no tag can start without it. Even a literal
        // </noparse> in the text is broken up this way.
        if (c == '<') {
            out += kNoParse;
            out += '<';
            out += kNoParseEnd;
        } else {
            out += c;
        }
    }
    return out;
}

} // namespace ui
