/*
 * Expands composite formats in one left-to-right pass: FormatArgs copies plain text and hands each
 * item to ReadItem, which parses it, renders the chosen argument and pads the result. The readers
 * share one cursor, passed by reference, and each moves it past what it consumed, so their call
 * order follows the item's grammar. Malformed syntax throws, and the text built so far is dropped.
 */
#include "base/Format.h"

#include "base/FormatException.h"
#include "base/Utf8.h"

namespace base {

// The stored alternative picks the overload. Null, bool and text ignore the format string; numbers
// and Custom receive it.
std::string FormatArg::Render(std::string_view format) const {
    struct Visitor {
        std::string_view format;
        std::string operator()(std::monostate) const { return ""; }
        std::string operator()(bool v) const { return v ? "True" : "False"; }
        std::string operator()(const std::string& v) const { return v; }
        std::string operator()(std::string_view v) const { return std::string(v); }
        std::string operator()(float v) const { return number::FormatFloating(v, true, format); }
        std::string operator()(double v) const { return number::FormatFloating(v, false, format); }
        std::string operator()(const Signed& v) const { return number::FormatInteger(v.value, v.bits, format); }
        std::string operator()(uint64_t v) const { return number::FormatUnsigned(v, format); }
        std::string operator()(const Custom& v) const { return v(format); }
    };
    return std::visit(Visitor{format}, _value);
}

namespace {

[[noreturn]] void Fail() { throw FormatException(); }

bool IsDigit(char c) { return c >= '0' && c <= '9'; }

void SkipBlanks(std::string_view f, size_t& i) {
    while (i < f.size() && f[i] == ' ') ++i;
}

size_t ReadNumber(std::string_view f, size_t& i) {
    if (i >= f.size() || !IsDigit(f[i])) Fail();
    size_t value = 0;
    while (i < f.size() && IsDigit(f[i])) {
        value = value * 10 + static_cast<size_t>(f[i] - '0');
        // Checked after each digit, so the product never exceeds 10,000,009 and the result always
        // fits the int that ReadItem casts it to.
        if (value > 1'000'000) Fail();
        ++i;
    }
    return value;
}

// The format string after ':' up to the closing brace, with "}}" and "{{" read as braces.
std::string ReadItemFormat(std::string_view f, size_t& i) {
    std::string out;
    while (i < f.size()) {
        const char c = f[i];
        // Pairs are tested before single braces, so "0}}x}" gives "0}x" and stops at the last
        // brace.
        if ((c == '}' || c == '{') && i + 1 < f.size() && f[i + 1] == c) {
            out += c;
            i += 2;
        } else if (c == '}') {
            // The cursor stays on the closing brace, because ReadItem checks for it and steps over
            // it.
            return out;
        } else if (c == '{') {
            Fail();
        } else {
            out += c;
            ++i;
        }
    }
    Fail();
}

std::string Align(std::string text, int alignment) {
    const size_t width = static_cast<size_t>(alignment < 0 ? -alignment : alignment);
    const size_t length = Utf8::Length(text);
    // Text at least as wide as the field is returned whole, never cut.
    if (length >= width) return text;
    const std::string padding(width - length, ' ');
    return alignment < 0 ? text + padding : padding + text;
}

// One item after its '{'; leaves i after its '}'.
std::string ReadItem(std::string_view f, size_t& i, std::span<const FormatArg> args) {
    const size_t index = ReadNumber(f, i);
    SkipBlanks(f, i);
    int alignment = 0;
    if (i < f.size() && f[i] == ',') {
        ++i;
        SkipBlanks(f, i);
        const bool left = i < f.size() && f[i] == '-';
        if (left) ++i;
        // A minus sign means left-aligned: "{0,-8}" gives -8, and Align puts the padding after the
        // text.
        alignment = static_cast<int>(ReadNumber(f, i)) * (left ? -1 : 1);
        SkipBlanks(f, i);
    }
    std::string itemFormat;
    if (i < f.size() && f[i] == ':') {
        ++i;
        itemFormat = ReadItemFormat(f, i);
    }
    if (i >= f.size() || f[i] != '}') Fail();
    ++i;
    // The index is checked only once the whole item has been read, so a syntax error is reported
    // ahead of a bad index.
    if (index >= args.size()) {
        throw FormatException(
            "Index (zero based) must be greater than or equal to zero and less than the size of the argument list.");
    }
    return Align(args[index].Render(itemFormat), alignment);
}

} // namespace

std::string FormatArgs(std::string_view format, std::span<const FormatArg> args) {
    std::string out;
    out.reserve(format.size() + 16);
    for (size_t i = 0; i < format.size();) {
        const char c = format[i];
        // Doubled braces must be matched first: "{{0}}" comes out as "{0}" without touching an
        // argument.
        if ((c == '{' || c == '}') && i + 1 < format.size() && format[i + 1] == c) {
            out += c;
            i += 2;
        } else if (c == '{') {
            ++i;
            out += ReadItem(format, i, args);
        } else if (c == '}') {
            Fail();
        } else {
            out += c;
            ++i;
        }
    }
    return out;
}

} // namespace base
