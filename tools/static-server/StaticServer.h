#pragma once
// An HTTP(S) server on 127.0.0.1 that serves one folder's files (GET and HEAD, with Content-Length),
// never a file whose real path lies outside the folder,
// run on its own thread. Tests add their own routes through server().
#include <httplib.h>

#include <filesystem>
#include <functional>
#include <memory>
#include <string>
#include <thread>

namespace staticserver {

class StaticServer {
public:
    struct Options {
        std::filesystem::path root = {};  // served folder; empty serves nothing but added routes
        std::string mountPoint = "/";    // URL prefix of the folder
        std::filesystem::path certFile = {};  // PEM certificate chain: HTTPS when set (with keyFile)
        std::filesystem::path keyFile = {};
        /// How long an idle kept-alive connection is held open; Stop waits for idle connections (tests
        /// close theirs first). 0: every connection closes after its one response.
        int keepAliveSeconds = 5;
        /// Worker threads; each open connection holds one while it is kept alive. 0: the library's default.
        int threads = 0;
        /// Called on the server's thread for each request of the folder, before it is answered (a
        /// count taken here is complete once the client has its reply).
        std::function<void(const httplib::Request&)> onRequest = {};
    };

    explicit StaticServer(Options options);
    ~StaticServer();
    StaticServer(const StaticServer&) = delete;
    StaticServer& operator=(const StaticServer&) = delete;

    /// Binds 127.0.0.1 on `port` (0: a port the system chooses) and serves on a thread. False when
    /// it cannot bind or the folder cannot be mounted.
    bool Start(int port = 0);
    /// Stops serving and joins the thread (also done by the destructor).
    void Stop();

    int port() const { return _port; }
    /// "http://127.0.0.1:<port>" (or https), without a trailing slash.
    std::string baseUrl() const;
    httplib::Server& server() { return *_server; }

private:
    /// Answers 404 for a request whose file, links followed, lies outside the folder.
    bool GuardRoot();

    Options _options;
    std::unique_ptr<httplib::Server> _server;
    std::thread _thread;
    int _port = 0;
};

} // namespace staticserver
