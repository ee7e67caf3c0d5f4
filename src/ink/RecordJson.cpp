#include "ink/RecordJson.h"

#include "base/Utf8.h"

#include <cstdio>

namespace Quorvane::Talewind::RecordJson {

namespace {

void AppendNumber(std::string& out, double number) {
    char buffer[32];
    auto end = std::to_chars(buffer, buffer + sizeof buffer, number).ptr;
    const std::string_view digits(buffer, end - buffer);
    const size_t exponent = digits.find('e');
    const std::string_view mantissa = digits.substr(0, exponent);
    out += mantissa;
    if (mantissa.find('.') == std::string_view::npos) out += ".0";
    if (exponent != std::string_view::npos) out += digits.substr(exponent);
}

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
        out.append(text, pos, plain - pos);
        pos = plain;
        if (pos >= text.size()) break;
        char32_t cp = 0;
        base::Utf8::Next(text, pos, cp);  // a bad byte comes back as U+FFFD
        AppendEscaped(out, cp);
    }
    out += '"';
}

void AppendValue(std::string& out, const Json& json) {
    switch (json.type()) {
    case Json::value_t::object: {
        out += '{';
        bool first = true;
        for (auto it = json.begin(); it != json.end(); ++it) {
            if (!first) out += ',';
            first = false;
            AppendString(out, it.key());
            out += ':';
            AppendValue(out, it.value());
        }
        out += '}';
        break;
    }
    case Json::value_t::array: {
        out += '[';
        bool first = true;
        for (const auto& element : json) {
            if (!first) out += ',';
            first = false;
            AppendValue(out, element);
        }
        out += ']';
        break;
    }
    case Json::value_t::string: AppendString(out, json.get_ref<const std::string&>()); break;
    case Json::value_t::boolean: out += json.get<bool>() ? "true" : "false"; break;
    case Json::value_t::number_integer: out += std::to_string(json.get<int64_t>()); break;
    case Json::value_t::number_unsigned: out += std::to_string(json.get<uint64_t>()); break;
    case Json::value_t::number_float: AppendNumber(out, FiniteNumber(json.get<double>())); break;
    case Json::value_t::null:
    case Json::value_t::binary:
    case Json::value_t::discarded: out += "null"; break;
    }
}

} // namespace

std::string Text(const Json& json) {
    std::string out;
    AppendValue(out, json);
    return out;
}

Json Parse(std::string_view text) {
    try {
        return Json::parse(text.begin(), text.end());
    } catch (const Json::parse_error& e) {
        throw ReadError(std::string("not JSON: ") + e.what());
    }
}

} // namespace Quorvane::Talewind::RecordJson
