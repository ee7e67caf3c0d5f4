/*
 * Builds the error value handed to error callbacks and renders it as text for people to read. The
 * shorter constructors delegate to longer ones until the last, which alone sets the fields.
 */
#include "profile/ServerRequestError.h"

#include "net/Secrets.h"
#include "profile/ServerFormText.h"

namespace Talewind {

namespace {

constexpr const char* kClientError = "Client Error";

// Gives "a - 1, b - 2" for two pairs and "" for none. `show` also receives the name, so the way a
// value is displayed can depend on it.
template <class Pairs, class ShowValue>
std::string JoinPairs(const Pairs& pairs, ShowValue show) {
    std::string out;
    for (const auto& [name, value] : pairs) {
        if (!out.empty()) out += ", ";
        out += name + " - " + show(name, value);
    }
    return out;
}

} // namespace

ServerRequestError::ServerRequestError(std::string text) : ServerRequestError("", std::move(text)) {}

// For a reply that arrived but could not be used: text "Can't deserialize x" gives code 200,
// message "Client Error" and status 0, with method, headers and form empty.
ServerRequestError::ServerRequestError(std::string url, std::string text)
    : ServerRequestError(std::move(url), 0, std::move(text)) {}

ServerRequestError::ServerRequestError(std::string url, int32_t status, std::optional<std::string> text)
    : ServerRequestError(std::move(url), "", {}, {}, 200, kClientError, status, std::move(text)) {}

ServerRequestError::ServerRequestError(std::string url, std::string method, ServerHeaders headers, int64_t code,
                                       std::string message, int32_t status, std::optional<std::string> text)
    : ServerRequestError(std::move(url), std::move(method), std::move(headers), {}, code, std::move(message), status,
                         std::move(text)) {}

ServerRequestError::ServerRequestError(std::string url, std::string method, ServerHeaders headers, ServerFields form,
                                       int64_t code, std::string message, int32_t status,
                                       std::optional<std::string> text)
    : _url(std::move(url)), _method(std::move(method)), _headers(std::move(headers)), _body(std::move(form)),
      _code(code), _message(std::move(message)), _status(status), _text(std::move(text)) {}

// An absent `_text` prints the same as an empty one. Header values go through `ShowHeaderValue`
// rather than being joined raw, and a form value that is not valid UTF-8 prints as nothing after
// its name.
std::string ServerRequestError::ToString() const {
    return "[" + _method + "] " + _url + " > " + std::to_string(_code) + " : " + _message + " | " +
           std::to_string(_status) + " : " + _text.value_or("") + " \n Headers: " +
           JoinPairs(_headers, [](const std::string& name, const std::string& value) {
               return net::ShowHeaderValue(name, value);
           }) +
           " \n Body: " +
           JoinPairs(_body, [](const std::string&, const std::string& value) { return ServerFormText::Encoding(value); });
}

} // namespace Talewind
