/*
 * Reads named form fields and turns them into typed values. The typed readers build on text, which
 * builds on find, so a missing field is refused before any conversion starts. Each reader then
 * throws its own 400 error, naming the field, when the text does not convert as a whole.
 */
#include "servers/FormFields.h"

#include <algorithm>
#include <charconv>
#include <cmath>
#include <cstdlib>

#include "servers/ApiError.h"
#include "servers/TimeText.h"

namespace servers {

// from_chars skips no spaces and takes no "+", so "-7" gives -7 while " 7", "+7" and "7.0" give
// nothing. A value beyond 32 bits sets error, and trailing characters leave at short of end.
std::optional<std::int32_t> parseInteger(const std::string& text) {
    std::int32_t value = 0;
    const char* end = text.data() + text.size();
    auto [at, error] = std::from_chars(text.data(), end, value);
    if (text.empty() || error != std::errc() || at != end) {
        return std::nullopt;
    }
    return value;
}

std::optional<std::string> FormFields::find(const std::string& name) const {
    if (_request.has_file(name)) {
        return _request.get_file_value(name).content;
    }
    // httplib's params also hold the query string, so a multipart request cannot fill a missing
    // part from its URL.
    if (!_request.is_multipart_form_data() && _request.has_param(name)) {
        return _request.get_param_value(name);
    }
    return std::nullopt;
}

std::string FormFields::text(const std::string& name) const {
    std::optional<std::string> value = find(name);
    if (!value) {
        throw badRequest("Missing form field " + name);
    }
    return *value;
}

std::string FormFields::nonEmpty(const std::string& name) const {
    std::string value = text(name);
    if (value.empty()) {
        throw badRequest("Empty form field " + name);
    }
    return value;
}

std::int32_t FormFields::integer(const std::string& name) const {
    std::optional<std::int32_t> value = parseInteger(text(name));
    if (!value) {
        throw badRequest("Form field " + name + " is not a whole number");
    }
    return *value;
}

double FormFields::number(const std::string& name) const {
    std::string value = text(name);
    // The comma is always a decimal separator, not a thousands one: "1,234" reads as 1.234.
    std::replace(value.begin(), value.end(), ',', '.');
    char* end = nullptr;
    double result = std::strtod(value.c_str(), &end);
    // For empty text end equals the start, so emptiness needs its own test. isfinite refuses
    // "inf", "nan" and overflow such as "1e999".
    if (value.empty() || end != value.c_str() + value.size() || !std::isfinite(result)) {
        throw badRequest("Form field " + name + " is not a number");
    }
    return result;
}

bool FormFields::boolean(const std::string& name) const {
    std::string value = text(name);
    // The unsigned char parameter matters: tolower is undefined for negative char values.
    std::transform(value.begin(), value.end(), value.begin(), [](unsigned char c) { return std::tolower(c); });
    if (value != "true" && value != "false") {
        throw badRequest("Form field " + name + " is not True or False");
    }
    return value == "true";
}

nlohmann::json FormFields::json(const std::string& name) const {
    nlohmann::json value = nlohmann::json::parse(text(name), nullptr, false);
    if (value.is_discarded()) {
        throw badRequest("Form field " + name + " is not JSON");
    }
    return value;
}

std::string FormFields::date(const std::string& name) const {
    std::string value = text(name);
    if (!parseSortableText(value)) {
        throw badRequest("Form field " + name + " is not a date yyy-MM-dd HH:mm:ss");
    }
    return value;
}

} // namespace servers
