#pragma once
// One request to the profile server: GET, or POST of a multipart form of UTF-8 text fields; sent again
// at once after a network error (no response at all), at most three sends in all; an HTTP error status is
// never sent again. No time-out; certificates are checked as the HTTP client always does.
#include "base/DateTime.h"
#include "engine/Task.h"
#include "net/WebRequest.h"

#include <memory>
#include <string>
#include <utility>
#include <vector>

namespace Quorvane::Talewind::Network {

/// Form fields in the order they are sent: name and text.
using FormFields = std::vector<std::pair<std::string, std::string>>;

class RestHelper {
public:
    /// Resends after a network error.
    static constexpr int RetriesCountONNetworkError = 2;

    /// Completes with the last request sent (finished: result, status, headers, body).
    static engine::Task<std::unique_ptr<net::WebRequest>> Get(std::string requestUri);
    /// A missing `body` is sent as an empty form.
    static engine::Task<std::unique_ptr<net::WebRequest>> Post(std::string requestUri, const FormFields* body);

    /// The server's current time in UTC from the response header "date" ("Tue, 15 Nov 1994 08:12:31 GMT");
    /// the device's UTC time (after a logged warning) when the header is missing or of another form.
    static base::DateTime GetTime(const net::WebRequest& request);
    /// True when the request ended without any response (as opposed to an HTTP error status).
    static bool IsNetworkError(const net::WebRequest& request);
};

} // namespace Quorvane::Talewind::Network
