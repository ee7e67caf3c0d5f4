#pragma once
// The text fields of a request's form (multipart/form-data, or URL-encoded), read as data: a missing or
// malformed field is a 400 refusal.
#include <cstdint>
#include <optional>
#include <string>

#include <httplib.h>
#include <nlohmann/json.hpp>

namespace servers {

class FormFields {
public:
    explicit FormFields(const httplib::Request& request) : _request(request) {}

    /// The field's text, or nothing when the form lacks it.
    std::optional<std::string> find(const std::string& name) const;
    /// The field's text; throws a 400 ApiError when it is missing.
    std::string text(const std::string& name) const;
    /// A non-empty field.
    std::string nonEmpty(const std::string& name) const;
    /// A decimal integer within 32 bits.
    std::int32_t integer(const std::string& name) const;
    /// A decimal number; "," is accepted as the decimal separator too.
    double number(const std::string& name) const;
    /// "True" or "False" (any letter case).
    bool boolean(const std::string& name) const;
    /// A field holding JSON text.
    nlohmann::json json(const std::string& name) const;
    /// A field holding a date in the form "yyyy-MM-dd HH:mm:ss".
    std::string date(const std::string& name) const;

private:
    const httplib::Request& _request;
};

/// Reads a decimal 32-bit integer; nothing for any other text.
std::optional<std::int32_t> parseInteger(const std::string& text);

} // namespace servers
