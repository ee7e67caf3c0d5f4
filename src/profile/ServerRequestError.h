#pragma once
// The game server client's error: what was sent (address, method, headers, form), what came back (the
// HTTP status, the client's failure text) and the server's own status from the two "talewind-" response
// headers. `ServerController` names it `RequestError` and hands one to every error callback.
#include <cstdint>
#include <map>
#include <optional>
#include <string>
#include <utility>
#include <vector>

namespace Talewind {

/// Form fields: name and text value, in the order sent.
using ServerFields = std::vector<std::pair<std::string, std::string>>;
/// Request headers: name to value.
using ServerHeaders = std::map<std::string, std::string>;

class ServerRequestError {
public:
    /// An unreadable reply: `Code` 200, `Message` "Client Error", no method, headers or form.
    explicit ServerRequestError(std::string text);
    ServerRequestError(std::string url, std::string text);
    ServerRequestError(std::string url, int32_t status, std::optional<std::string> text);
    ServerRequestError(std::string url, std::string method, ServerHeaders headers, int64_t code, std::string message,
                       int32_t status, std::optional<std::string> text);
    ServerRequestError(std::string url, std::string method, ServerHeaders headers, ServerFields form, int64_t code,
                       std::string message, int32_t status, std::optional<std::string> text);

    /// The full request address; "" when the error was made without one.
    const std::string& Url() const { return _url; }
    /// "GET" or "POST"; "" for an unreadable reply.
    const std::string& Method() const { return _method; }
    /// The request headers as sent (the token included; the text form masks it).
    const ServerHeaders& Headers() const { return _headers; }
    /// The form as sent; empty for a GET.
    const ServerFields& Body() const { return _body; }
    /// The HTTP status; 0 when no response arrived; 200 for an unreadable reply.
    int64_t Code() const { return _code; }
    const std::string& Message() const { return _message; }
    /// The server's "talewind-status-code"; 0 when missing or not a number.
    int32_t Status() const { return _status; }
    /// The server's "talewind-status-text" (none when missing); for an unreadable reply, what failed.
    const std::optional<std::string>& Text() const { return _text; }

    /// "[GET] <url> > 404 : <message> | 17 : busy \n Headers: ... \n Body: ...", with the value of an
    /// "Authorization" header masked.
    std::string ToString() const;

private:
    std::string _url;
    std::string _method;
    ServerHeaders _headers;
    ServerFields _body;
    int64_t _code;
    std::string _message;
    int32_t _status;
    std::optional<std::string> _text;
};

} // namespace Talewind
