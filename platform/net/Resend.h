#pragma once
// Sending again after network errors, the way the game's server clients do: a connection error
// (no response at all) is sent again at once as a new request with the same address, method,
// headers, body and certificate handler; a response of any status is never sent again.
#include "net/WebRequest.h"

#include <memory>

namespace net {

/// Sends `request`, and copies of it after connection errors, until one gets a response or
/// `maxAttempts` sends went on the wire (at least one; libcurl's own resend counts as one). Completes with the last request sent; its outcome
/// is read as usual. Awaiters of a cancelled send see engine::TaskCanceledException.
engine::Task<std::unique_ptr<WebRequest>> SendWithResend(std::unique_ptr<WebRequest> request, int maxAttempts);

/// `text` percent-encoded for use as one path segment or query value (RFC 3986 unreserved kept).
std::string EscapeUrlComponent(std::string_view text);

} // namespace net
