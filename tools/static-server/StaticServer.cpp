#include "static-server/StaticServer.h"

#include <algorithm>

namespace staticserver {

namespace {

// True when `path` is `root` or lies below it; both canonical.
bool Inside(const std::filesystem::path& path, const std::filesystem::path& root) {
    auto [r, p] = std::mismatch(root.begin(), root.end(), path.begin(), path.end());
    return r == root.end();
}

} // namespace

StaticServer::StaticServer(Options options) : _options(std::move(options)) {
    if (!_options.certFile.empty()) {
        _server = std::make_unique<httplib::SSLServer>(_options.certFile.string().c_str(),
                                                       _options.keyFile.string().c_str());
    } else {
        _server = std::make_unique<httplib::Server>();
    }
}

StaticServer::~StaticServer() { Stop(); }

bool StaticServer::Start(int port) {
    if (!_server->is_valid()) return false;
    if (_options.keepAliveSeconds > 0) {
        _server->set_keep_alive_timeout(_options.keepAliveSeconds);
    } else {
        _server->set_keep_alive_max_count(1); // a timeout of 0 would also drop a first request still on its way
    }
    _server->set_tcp_nodelay(true); // small replies go out at once instead of waiting for an ACK
    if (_options.threads > 0) {
        int threads = _options.threads;
        _server->new_task_queue = [threads] { return new httplib::ThreadPool(static_cast<size_t>(threads)); };
    }
    if (!_options.root.empty() && (!_server->set_mount_point(_options.mountPoint, _options.root.string()) || !GuardRoot())) {
        return false;
    }
    if (port == 0) {
        _port = _server->bind_to_any_port("127.0.0.1");
    } else {
        _port = _server->bind_to_port("127.0.0.1", port) ? port : -1;
    }
    if (_port <= 0) return false;
    _thread = std::thread([this] { _server->listen_after_bind(); });
    // stop() before the loop runs would be lost; wait until it does.
    while (!_server->is_running()) std::this_thread::sleep_for(std::chrono::milliseconds(1));
    return true;
}

bool StaticServer::GuardRoot() {
    std::error_code ec;
    std::filesystem::path root = std::filesystem::canonical(_options.root, ec);
    if (ec) return false;
    std::string mount = _options.mountPoint;
    // Runs before the folder is looked up: a file whose real path (links followed) leaves the folder
    // is answered as missing.
    auto onRequest = _options.onRequest;
    _server->set_pre_routing_handler([root, mount, onRequest](const httplib::Request& req, httplib::Response& res) {
        if (req.method != "GET" && req.method != "HEAD") return httplib::Server::HandlerResponse::Unhandled;
        if (req.path.compare(0, mount.size(), mount) != 0) return httplib::Server::HandlerResponse::Unhandled;
        if (onRequest) onRequest(req);
        std::string sub = req.path.substr(mount.size());
        if (sub.empty() || sub.back() == '/') sub += "index.html";
        std::error_code error;
        std::filesystem::path file = std::filesystem::weakly_canonical(root / std::filesystem::path(sub).relative_path(), error);
        if (!error && Inside(file, root)) return httplib::Server::HandlerResponse::Unhandled;
        res.status = 404;
        return httplib::Server::HandlerResponse::Handled;
    });
    return true;
}

void StaticServer::Stop() {
    if (!_thread.joinable()) return;
    _server->stop();
    _thread.join();
}

std::string StaticServer::baseUrl() const {
    return std::string(_options.certFile.empty() ? "http" : "https") + "://127.0.0.1:" + std::to_string(_port);
}

} // namespace staticserver
