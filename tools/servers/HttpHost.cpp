/*
 * Wraps an httplib server so that named endpoints can be made to misbehave on demand. A routed
 * request goes to observe() first, then to serve(), which takes the endpoint's fault decision,
 * runs the handler and passes its Reply through writeReply(). POST routes first read the body into
 * a copy of the request, because handlers need it whole. Refusals from handlers, faults and the
 * library all end in writeError(), whose status header marks them as finished. Routes and options
 * are set up before start(), which binds the port and runs the listener on its own thread until
 * stop() joins it. Handlers run on pool threads and may overlap.
 */
#include "servers/HttpHost.h"

#include <charconv>
#include <chrono>
#include <csignal>
#include <iostream>
#include <stdexcept>

#include <arpa/inet.h>
#include <netinet/in.h>
#include <openssl/ssl.h>
#include <sys/socket.h>
#include <sys/stat.h>

namespace servers {
namespace {

// Besides carrying the code to the client, this header tells the error handler that writeError()
// has already filled the response.
constexpr const char* StatusCodeHeader = "talewind-status-code";
constexpr const char* StatusTextHeader = "talewind-status-text";
constexpr const char* NotADate = "not a date";

// The port in host byte order, ready to compare with httplib's port numbers. Other address
// families, such as Unix sockets, give -1, which matches no real port.
int portOf(const sockaddr_storage& address) {
    if (address.ss_family == AF_INET) {
        return ntohs(reinterpret_cast<const sockaddr_in&>(address).sin_port);
    }
    if (address.ss_family == AF_INET6) {
        return ntohs(reinterpret_cast<const sockaddr_in6&>(address).sin6_port);
    }
    return -1;
}

// The accepted socket of a plain-HTTP request: the one whose own port is the server's and whose peer port is
// the client's.
int findPlainSocket(int localPort, int remotePort) {
    std::error_code error;
    // The library does not hand the descriptor of a plain connection to handlers, so the process's
    // own open descriptors are searched. With the error_code overload, an unreadable directory
    // gives an empty loop and a result of -1.
    for (const auto& entry : std::filesystem::directory_iterator("/proc/self/fd", error)) {
        int fd = -1;
        try {
            fd = std::stoi(entry.path().filename().string());
        } catch (...) {
            continue;
        }
        struct stat info {};
        if (fstat(fd, &info) != 0 || !S_ISSOCK(info.st_mode)) {
            continue;
        }
        sockaddr_storage local{};
        sockaddr_storage peer{};
        socklen_t localLength = sizeof local;
        socklen_t peerLength = sizeof peer;
        // The listening socket has the same local port but no peer, so getpeername() fails on it
        // and it is passed over. Comparing both ports picks out one client among several connected
        // to this server.
        if (getsockname(fd, reinterpret_cast<sockaddr*>(&local), &localLength) == 0 &&
            getpeername(fd, reinterpret_cast<sockaddr*>(&peer), &peerLength) == 0 && portOf(local) == localPort &&
            portOf(peer) == remotePort) {
            return fd;
        }
    }
    return -1;
}

// Closes the request's connection before any byte of a reply is written: the client sees a network error.
void dropConnection(const httplib::Request& request) {
    int fd = request.ssl ? SSL_get_fd(request.ssl) : findPlainSocket(request.local_port, request.remote_port);
    if (fd >= 0) {
        // Shuts the connection down without closing the descriptor, which still belongs to the
        // library. Closing it here would let the number be reused by another connection before the
        // library closes it a second time.
        shutdown(fd, SHUT_RDWR);
    }
}

// A line break inside a header value would end the header early, so each CR or LF becomes a space:
// "a\nb" is sent as "a b".
std::string headerSafe(const std::string& text) {
    std::string out;
    for (char c : text) {
        out.push_back(c == '\r' || c == '\n' ? ' ' : c);
    }
    return out;
}

// Walks the whole document and overwrites the listed members at any depth, whatever type they had.
// A replaced value is a plain string by the time the recursion reaches it, so that call returns at
// once.
void spoilDates(nlohmann::json& json) {
    static const char* DateMembers[] = {"dataUpdatedAt", "time", "datetime_end", "dateTimeEnd"};
    if (json.is_array()) {
        for (auto& element : json) {
            spoilDates(element);
        }
        return;
    }
    if (!json.is_object()) {
        return;
    }
    for (auto& [key, value] : json.items()) {
        for (const char* member : DateMembers) {
            if (key == member) {
                value = NotADate;
            }
        }
        spoilDates(value);
    }
}

void replaceHeader(httplib::Headers& headers, const std::string& name, const std::optional<std::string>& value) {
    // Headers is a multimap, so emplacing alone would leave the old value beside the new one. An
    // empty `value` just removes the header.
    headers.erase(name);
    if (value) {
        headers.emplace(name, *value);
    }
}

// Builds the text to send, in a fixed order: faults that edit the JSON come before dump(), and
// encoding comes after it, so a spoiled date still arrives inside a correctly encoded body. The
// JSON in `reply` is changed in place.
std::string bodyText(Reply& reply, const Fault& spoil) {
    BodyFault fault = spoil.body;
    // contains() is false for anything but an object, so an array or scalar body passes through
    // unchanged.
    if (reply.json && fault == BodyFault::EmptyData && reply.json->contains("data")) {
        (*reply.json)["data"] = "";
    }
    if (reply.json && fault == BodyFault::BadDate) {
        spoilDates(*reply.json);
    }
    std::string text = reply.json ? reply.json->dump() : reply.text;
    if (reply.encode && fault != BodyFault::Plain) {
        text = reply.encode(text);
    }
    // These replacements discard the text built above and are sent without encoding, even on an
    // endpoint that normally encodes its replies.
    switch (fault) {
    case BodyFault::NonJson: return "<html>not json</html>";
    case BodyFault::EmptyBody: return "";
    case BodyFault::EmptyObject: return "{}";
    case BodyFault::Text: return spoil.bodyText;
    default: return text;
    }
}

void writeReply(httplib::Response& response, Reply& reply, const Fault& spoil) {
    BodyFault fault = spoil.body;
    std::string text = bodyText(reply, spoil);
    // The date faults cover the headers as well as the body. serve() has already added "date" by
    // now, so NoDate can really remove it and BadDate replaces it.
    if (fault == BodyFault::BadDate) {
        replaceHeader(reply.headers, "Last-Modified", NotADate);
        replaceHeader(reply.headers, "date", NotADate);
    } else if (fault == BodyFault::NoDate) {
        replaceHeader(reply.headers, "Last-Modified", std::nullopt);
        replaceHeader(reply.headers, "date", std::nullopt);
    }
    response.status = reply.status;
    for (const auto& [name, value] : reply.headers) {
        response.set_header(name, value);
    }
    response.set_content(text, reply.contentType.c_str());
}

// Refusals made by the HTTP layer itself (oversized or malformed requests, unknown paths).
httplib::Server::HandlerResponse handleLibraryError(httplib::Response& response) {
    // httplib calls the error handler for every status of 400 and above, including those the
    // routes set themselves. Without this check a handler's own 404 text would be overwritten by
    // the generic one.
    if (response.has_header(StatusCodeHeader)) {
        return httplib::Server::HandlerResponse::Unhandled;
    }
    switch (response.status) {
    case 404: writeError(response, 404, ServerStatus::NotFound, "No such endpoint"); break;
    // The library's different refusals of a bad request are folded into one 400, so a body over
    // the size limit reaches the client as 400 and not 413.
    case 400:
    case 411:
    case 413:
    case 414:
    case 415:
    case 417:
    case 431: writeError(response, 400, ServerStatus::BadRequest, "Malformed or oversized request"); break;
    default: writeError(response, response.status, ServerStatus::Internal, "Request failed"); break;
    }
    return httplib::Server::HandlerResponse::Handled;
}

using FieldList = std::vector<std::pair<std::string, std::string>>;

// Reads a POST body through the library's reader into `whole` (multipart parts into `files`, a URL-encoded
// form into `params`, anything else into `body`) and lists the form fields in the order sent, which the
// library's own map of parts does not keep. False when the body is malformed or too large.
bool readBody(const httplib::ContentReader& reader, httplib::Request& whole, FieldList& fields) {
    if (whole.is_multipart_form_data()) {
        std::vector<httplib::MultipartFormData> parts;
        // The first callback opens a part and the second appends to the latest one, since the
        // content of a part may come in several pieces. Returning true tells the reader to go on.
        bool read = reader(
            [&](const httplib::MultipartFormData& part) {
                parts.push_back(part);
                return true;
            },
            [&](const char* data, std::size_t length) {
                parts.back().content.append(data, length);
                return true;
            });
        // Runs even when the read failed, so the observer still gets the parts that arrived.
        for (const auto& part : parts) {
            fields.emplace_back(part.name, part.content);
            whole.files.emplace(part.name, part);
        }
        return read;
    }
    bool read = reader([&](const char* data, std::size_t length) {
        whole.body.append(data, length);
        return true;
    });
    // Only the start of the value is compared, so a suffix such as "; charset=utf-8" is accepted.
    // The raw text stays in `body` as well.
    if (whole.get_header_value("Content-Type").rfind("application/x-www-form-urlencoded", 0) == 0) {
        httplib::detail::parse_query_text(whole.body, whole.params);
        for (const auto& [name, value] : whole.params) {
            fields.emplace_back(name, value);
        }
    }
    return read;
}

// Reports what the client declared, not what was read. from_chars() leaves `length` untouched when
// it finds no digits or the number does not fit, so a missing or unusable header gives 0.
std::size_t announcedLength(const httplib::Request& request) {
    std::size_t length = 0;
    std::string text = request.get_header_value("Content-Length");
    std::from_chars(text.data(), text.data() + text.size(), length);
    return length;
}

} // namespace

Reply Reply::ofJson(nlohmann::json body) {
    Reply reply;
    reply.json = std::move(body);
    return reply;
}

void writeError(httplib::Response& response, int httpStatus, ServerStatus status, const std::string& text) {
    response.status = httpStatus;
    response.set_header(StatusCodeHeader, std::to_string(static_cast<int>(status)));
    // Only the header copy has its line breaks replaced; the JSON body carries the text as given,
    // because dump() escapes them.
    response.set_header(StatusTextHeader, headerSafe(text));
    response.set_content(nlohmann::json{{"error", text}}.dump(), "application/json");
}

HttpHost::HttpHost(HostOptions options) : _options(std::move(options)) {
    if (_options.plainHttp) {
        _server = std::make_unique<httplib::Server>();
    } else {
        auto secure = std::make_unique<httplib::SSLServer>(_options.certFile.c_str(), _options.keyFile.c_str());
        // The SSLServer constructor does not throw on a bad certificate or key; it only leaves the
        // object invalid, so the check has to be made here.
        if (!secure->is_valid()) {
            throw std::runtime_error("servers: cannot use the certificate " + _options.certFile.string() +
                                     " with the key " + _options.keyFile.string());
        }
        _server = std::move(secure);
    }
    // The library takes ownership of the returned queue and deletes it. A kept-alive connection
    // occupies one of the 32 threads while it is open, and so does a delay fault while it sleeps.
    _server->new_task_queue = [] { return new httplib::ThreadPool(32); };
    _server->set_payload_max_length(_options.maxBodyBytes);
    _server->set_keep_alive_max_count(1000);
    // The library's default also sets SO_REUSEPORT, which lets a second server bind a port in use and take
    // part of its connections; only SO_REUSEADDR is wanted.
    _server->set_socket_options([](socket_t socket) {
        int yes = 1;
        setsockopt(socket, SOL_SOCKET, SO_REUSEADDR, &yes, sizeof yes);
    });
    _server->set_tcp_nodelay(true); // replies go out in two writes; without this each waits for an ACK
    _server->set_error_handler(httplib::Server::HandlerWithResponse(
        [this](const httplib::Request& request, httplib::Response& response) {
            if (!response.has_header(StatusCodeHeader)) {
                observe(request, {}); // a request no route took
            }
            return handleLibraryError(response);
        }));
    // serve() already turns a handler's std::exception into a reply, so this is left for what
    // escapes it, such as a failure while the reply is being written.
    _server->set_exception_handler([](const httplib::Request&, httplib::Response& response, std::exception_ptr) {
        writeError(response, 500, ServerStatus::Internal, "Internal error");
    });
    if (_options.adminEnabled) {
        addAdminFaultRoutes();
    }
}

// A std::thread destroyed while still joinable ends the process, so the listener must be joined
// before the members go.
HttpHost::~HttpHost() { stop(); }

void HttpHost::get(const std::string& pattern, const std::string& endpoint, Handler handler) {
    _server->Get(pattern, [this, endpoint, handler](const httplib::Request& request, httplib::Response& response) {
        // Observed before serve(), so a request that a fault then drops or refuses is still seen.
        observe(request, {});
        serve(endpoint, handler, request, response);
    });
}

void HttpHost::post(const std::string& pattern, const std::string& endpoint, Handler handler) {
    _server->Post(pattern, [this, endpoint, handler](const httplib::Request& request, httplib::Response& response,
                                                     const httplib::ContentReader& reader) {
        // The library's request is const and has no body yet, so a copy receives it. The regex
        // matches in the copy still refer to the path of the original, which outlives this call.
        httplib::Request whole = request;
        FieldList fields;
        bool read = readBody(reader, whole, fields);
        observe(whole, std::move(fields));
        // A failed read is refused before serve(), so it takes no decision from the fault table.
        if (!read) {
            writeError(response, 400, ServerStatus::BadRequest, "Malformed or oversized request");
            return;
        }
        serve(endpoint, handler, whole, response);
    });
}

// observe() holds the same mutex while it calls the observer, so once this returns the previous
// observer is no longer running. For the same reason an observer must not call setObserver()
// itself.
void HttpHost::setObserver(RequestObserver observer) {
    std::lock_guard<std::mutex> guard(_observerLock);
    _observer = std::move(observer);
}

void HttpHost::observe(const httplib::Request& request, FieldList fields) {
    std::lock_guard<std::mutex> guard(_observerLock);
    if (!_observer) {
        return;
    }
    ObservedRequest seen;
    seen.method = request.method;
    seen.target = request.target;
    // A client may send the header more than once; each value is kept so that a duplicate shows
    // up.
    for (std::size_t i = 0, n = request.get_header_value_count("Authorization"); i < n; ++i) {
        seen.authorization.push_back(request.get_header_value("Authorization", i));
    }
    seen.contentType = request.get_header_value("Content-Type");
    seen.bodyBytes = announcedLength(request);
    seen.fields = std::move(fields);
    _observer(seen);
}

void HttpHost::adminPost(const std::string& pattern, Handler handler) {
    // With the switch off no route is registered, so the path gets the same 404 as any unknown
    // one.
    if (_options.adminEnabled) {
        post(pattern, "admin", std::move(handler));
    }
}

void HttpHost::addAdminFaultRoutes() {
    adminPost("/admin/faults/clear", [this](const httplib::Request&) {
        _faults.clear();
        return Reply::ofJson(nlohmann::json::object());
    });
    adminPost("/admin/faults", [this](const httplib::Request& request) {
        // Parsing without exceptions turns malformed text into a discarded value, which is not an
        // object and so falls into the 400 below.
        nlohmann::json body = nlohmann::json::parse(request.body, nullptr, false);
        if (!body.is_object() || !body.contains("endpoint") || !body["endpoint"].is_string()) {
            throw badRequest("A fault needs an \"endpoint\" name");
        }
        try {
            _faults.set(body["endpoint"].get<std::string>(), Fault::fromJson(body));
        } catch (const std::invalid_argument& error) {
            throw badRequest(error.what());
        }
        return Reply::ofJson(nlohmann::json::object());
    });
}

// Applies one fault decision around one handler call. Drop and status faults return before the
// handler runs, so they change no stored data. Body faults let the handler do its work and spoil
// only the reply, so the client sees a failure although the server has saved the change. A delay
// comes first and can be combined with either a status or a body fault.
void HttpHost::serve(const std::string& endpoint, const Handler& handler, const httplib::Request& request,
                     httplib::Response& response) {
    FaultDecision decision = _faults.take(endpoint);
    if (decision.drop) {
        dropConnection(request);
        return;
    }
    Fault fault = decision.fault.value_or(Fault{});
    if (fault.delayMs > 0) {
        std::this_thread::sleep_for(std::chrono::milliseconds(fault.delayMs));
    }
    if (fault.status > 0) {
        writeError(response, fault.status, static_cast<ServerStatus>(fault.statusCode), fault.statusText);
        if (!fault.statusCodeText.empty()) {
            // set_header() adds a value and does not replace one, so the numeric code from
            // writeError() is erased first. This lets a fault send a code that is not a number.
            response.headers.erase(StatusCodeHeader);
            response.set_header(StatusCodeHeader, headerSafe(fault.statusCodeText));
        }
        return;
    }
    Reply reply;
    try {
        reply = handler(request);
    } catch (const ApiError& error) {
        writeError(response, error.httpStatus, error.status, error.what());
        return;
    } catch (const std::exception& error) {
        // The details go to the log only; the client gets a fixed text.
        std::cerr << "servers: " << request.method << " " << request.path << " failed: " << error.what() << "\n";
        writeError(response, 500, ServerStatus::Internal, "Internal error");
        return;
    }
    // A handler's own date wins. Otherwise the host's configurable clock supplies it, so the
    // header agrees with the times handlers take from now().
    if (reply.headers.find("date") == reply.headers.end()) {
        reply.headers.emplace("date", httpDate(now()));
    }
    writeReply(response, reply, fault);
}

void HttpHost::start() {
    std::signal(SIGPIPE, SIG_IGN); // a dropped connection must not end the process
    // Binding happens here, apart from listening, so the port is known and a bind failure can be
    // thrown to the caller before a thread exists. Both ways of binding end in -1 on failure.
    _port = _options.port == 0 ? _server->bind_to_any_port("127.0.0.1")
                               : (_server->bind_to_port("127.0.0.1", _options.port) ? _options.port : -1);
    if (_port < 0) {
        throw std::runtime_error("servers: cannot listen on 127.0.0.1:" + std::to_string(_options.port));
    }
    _thread = std::thread([this] { _server->listen_after_bind(); });
    // Waits up to 5000 sleeps of 1 ms, at least about five seconds, so that a normal return means
    // the server is running.
    for (int waited = 0; !_server->is_running() && waited < 5000; ++waited) {
        std::this_thread::sleep_for(std::chrono::milliseconds(1));
    }
    if (!_server->is_running()) {
        _server->stop();
        _thread.join();
        throw std::runtime_error("servers: the server did not start on 127.0.0.1:" + std::to_string(_port));
    }
}

void HttpHost::stop() {
    // The thread is joinable only between a successful start() and the first stop(), which makes a
    // repeated call, or one without a start, do nothing.
    if (_thread.joinable()) {
        _server->stop();
        _thread.join();
    }
}

std::string HttpHost::origin() const {
    // The port is -1 until start() has bound one, so the result is usable only after that.
    return std::string(_options.plainHttp ? "http" : "https") + "://127.0.0.1:" + std::to_string(_port);
}

} // namespace servers
