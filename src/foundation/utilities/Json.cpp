/*
 * Writes Json values as text and parses text back, with number and string forms decided here
 * instead of by the library's own dump. Text starts a Writer at depth 0; Value picks the form by
 * kind and recurses through Object and Array, all appending to the one string that Text owns.
 */
#include "foundation/utilities/Json.h"

#include "base/Utf8.h"

#include <cstdio>

namespace Nimbrel::Utilities::JsonIO {

namespace {

void AppendNumber(std::string& out, double number) {
    // JSON has no notation for infinity or NaN.
    if (!std::isfinite(number)) {
        out += "null";
        return;
    }
    char buffer[32];
    // to_chars gives the shortest digits that read back to the same double. It writes no
    // terminator, so the length comes from the end pointer.
    auto end = std::to_chars(buffer, buffer + sizeof buffer, number).ptr;
    const std::string_view digits(buffer, end - buffer);
    const size_t exponent = digits.find('e');
    const std::string_view mantissa = digits.substr(0, exponent);
    out += mantissa;
    // The point belongs in the mantissa: "3e-07" splits into "3" and "e-07" and comes out as
    // "3.0e-07".
    if (mantissa.find('.') == std::string_view::npos) out += ".0";
    if (exponent != std::string_view::npos) out += digits.substr(exponent);
}

// Bytes from 0x80 up stop the plain run only to pass through the UTF-8 decoder, which replaces bad
// ones; valid characters are written back unescaped.
bool NeedsEscape(unsigned char c) { return c < 0x20 || c == '"' || c == '\\' || c >= 0x80; }

void AppendEscaped(std::string& out, char32_t cp) {
    switch (cp) {
    case '"': out += "\\\""; return;
    case '\\': out += "\\\\"; return;
    case '\n': out += "\\n"; return;
    case '\r': out += "\\r"; return;
    case '\t': out += "\\t"; return;
    case '\b': out += "\\b"; return;
    case '\f': out += "\\f"; return;
    default: break;
    }
    if (cp < 0x20) {
        char buffer[8];
        std::snprintf(buffer, sizeof buffer, "\\u%04x", static_cast<unsigned>(cp));
        out += buffer;
    } else {
        base::Utf8::Append(out, cp);
    }
}

void AppendString(std::string& out, const std::string& text) {
    out += '"';
    size_t pos = 0;
    while (pos < text.size()) {
        size_t plain = pos;
        while (plain < text.size() && !NeedsEscape(static_cast<unsigned char>(text[plain]))) ++plain;
        // Copies the whole run of ordinary characters in one append; the run is empty when a
        // special byte comes first.
        out.append(text, pos, plain - pos);
        pos = plain;
        if (pos >= text.size()) break;
        char32_t cp = 0;
        // The loop relies on this call to move pos past the decoded bytes.
        base::Utf8::Next(text, pos, cp);  // a bad byte comes back as U+FFFD
        AppendEscaped(out, cp);
    }
    out += '"';
}

class Writer {
public:
    Writer(std::string& out, int indent) : _out(out), _indent(indent) {}

    void Value(const Json& json, int depth) {
        switch (json.type()) {
        case Json::value_t::object: Object(json, depth); break;
        case Json::value_t::array: Array(json, depth); break;
        case Json::value_t::string: AppendString(_out, json.get_ref<const std::string&>()); break;
        case Json::value_t::boolean: _out += json.get<bool>() ? "true" : "false"; break;
        case Json::value_t::number_integer: _out += std::to_string(json.get<int64_t>()); break;
        case Json::value_t::number_unsigned: _out += std::to_string(json.get<uint64_t>()); break;
        case Json::value_t::number_float: AppendNumber(_out, json.get<double>()); break;
        // Binary and discarded values have no JSON form, so they are written like null.
        case Json::value_t::null:
        case Json::value_t::binary:
        case Json::value_t::discarded: _out += "null"; break;
        }
    }

private:
    void Object(const Json& json, int depth) {
        // Stays "{}" when indented too, with no line break between the braces.
        if (json.empty()) {
            _out += "{}";
            return;
        }
        _out += '{';
        bool first = true;
        for (auto it = json.begin(); it != json.end(); ++it) {
            Separate(first, depth + 1);
            AppendString(_out, it.key());
            _out += _indent < 0 ? ":" : ": ";
            Value(it.value(), depth + 1);
        }
        // Members sit at depth + 1, the closing brace at depth: with an indent of 4, a top-level
        // member gets four blanks and its brace none.
        Close(depth);
        _out += '}';
    }

    void Array(const Json& json, int depth) {
        if (json.empty()) {
            _out += "[]";
            return;
        }
        _out += '[';
        bool first = true;
        for (const auto& element : json) {
            Separate(first, depth + 1);
            Value(element, depth + 1);
        }
        Close(depth);
        _out += ']';
    }

    // Puts the comma before each element but the first, so none trails the last one.
    void Separate(bool& first, int depth) {
        if (!first) _out += ',';
        first = false;
        Close(depth);
    }

    // The line break and indentation before a member or a closing bracket (none when compact).
    void Close(int depth) {
        if (_indent < 0) return;
        _out += '\n';
        _out.append(static_cast<size_t>(_indent) * static_cast<size_t>(depth), ' ');
    }

    // Refers to the caller's string, which must outlive the Writer.
    std::string& _out;
    int _indent;
};

} // namespace

std::string Text(const Json& json, int indent) {
    std::string out;
    Writer(out, indent).Value(json, 0);
    return out;
}

Json Parse(std::string_view text) {
    try {
        return Json::parse(text.begin(), text.end());
    } catch (const Json::parse_error& e) {
        // Malformed text thus raises the same type as a value that doesn't fit, and readers can
        // handle both alike.
        throw JsonReadError(std::string("not JSON: ") + e.what());
    }
}

} // namespace Nimbrel::Utilities::JsonIO
