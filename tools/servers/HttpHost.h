#pragma once
// The HTTP side shared by both servers: HTTPS (or plain HTTP behind a switch) on 127.0.0.1 only, named
// endpoints with fault switches, refusals as status + "talewind-status-code"/"talewind-status-text".
#include <cstddef>
#include <filesystem>
#include <functional>
#include <memory>
#include <mutex>
#include <optional>
#include <string>
#include <thread>
#include <utility>
#include <vector>

#include <httplib.h>
#include <nlohmann/json.hpp>

#include "servers/ApiError.h"
#include "servers/Faults.h"
#include "servers/TimeText.h"

namespace servers {

struct HostOptions {
    bool plainHttp = false;             // serve plain HTTP instead of HTTPS
    std::filesystem::path certFile;     // PEM server certificate (HTTPS)
    std::filesystem::path keyFile;      // PEM private key (HTTPS)
    int port = 0;                       // 0: a free port chosen by the system
    std::size_t maxBodyBytes = 4 << 20; // larger requests get a 400
    bool adminEnabled = false;          // the /admin/ endpoints (fault switches, test purchases)
    Clock clock = systemNow;
};

/// What a handler answers.
struct Reply {
    int status = 200;
    std::optional<nlohmann::json> json; // the body as JSON; `text` when empty
    std::string text;
    std::string contentType = "application/json";
    httplib::Headers headers;
    /// Applied to the body text before sending (the static data's encryption); skipped by BodyFault::Plain.
    std::function<std::string(const std::string&)> encode;

    static Reply ofJson(nlohmann::json body);
};

/// One request as it arrived, for tests that check what a client puts on the wire.
struct ObservedRequest {
    std::string method;
    std::string target;                     // the request target as sent, not decoded ("/api/v2/user/books")
    std::vector<std::string> authorization; // the value of every "Authorization" header, in order
    std::string contentType;
    std::size_t bodyBytes = 0;              // the announced Content-Length (0 when none)
    std::vector<std::pair<std::string, std::string>> fields; // form fields in the order sent
};
/// Called on a serving thread for every request, before the fault switches; it must not block.
using RequestObserver = std::function<void(const ObservedRequest&)>;

class HttpHost {
public:
    using Handler = std::function<Reply(const httplib::Request&)>;

    /// Loads the certificate (HTTPS); throws std::runtime_error when it cannot be used.
    explicit HttpHost(HostOptions options);
    ~HttpHost();
    HttpHost(const HttpHost&) = delete;
    HttpHost& operator=(const HttpHost&) = delete;

    /// Registers a route; `pattern` is a regular expression over the decoded path, `endpoint` the name the
    /// fault switches use.
    void get(const std::string& pattern, const std::string& endpoint, Handler handler);
    void post(const std::string& pattern, const std::string& endpoint, Handler handler);
    /// A POST route that exists only with HostOptions::adminEnabled.
    void adminPost(const std::string& pattern, Handler handler);

    /// Binds 127.0.0.1 and serves on a thread of its own; throws when the port cannot be bound.
    void start();
    /// Stops serving and waits for the serving thread; safe to call twice.
    void stop();

    int port() const { return _port; }
    /// "https://127.0.0.1:PORT" (or "http://...").
    std::string origin() const;
    FaultTable& faults() { return _faults; }
    /// Sees every request from now on (an empty function: none).
    void setObserver(RequestObserver observer);
    const HostOptions& options() const { return _options; }
    TimePoint now() const { return _options.clock(); }

private:
    void serve(const std::string& endpoint, const Handler& handler, const httplib::Request& request,
               httplib::Response& response);
    void observe(const httplib::Request& request, std::vector<std::pair<std::string, std::string>> fields);
    void addAdminFaultRoutes();

    HostOptions _options;
    std::unique_ptr<httplib::Server> _server;
    FaultTable _faults;
    std::mutex _observerLock;
    RequestObserver _observer;
    std::thread _thread;
    int _port = -1;
};

/// A handler that calls `method` on `owner` (which must outlive the host's serving).
template <typename Owner>
HttpHost::Handler bindMethod(Owner* owner, Reply (Owner::*method)(const httplib::Request&)) {
    return [owner, method](const httplib::Request& request) { return (owner->*method)(request); };
}

/// Writes a refusal: the status, both status headers and a small JSON body.
void writeError(httplib::Response& response, int httpStatus, ServerStatus status, const std::string& text);

} // namespace servers
