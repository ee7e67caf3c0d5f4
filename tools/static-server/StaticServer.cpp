#include "static-server/StaticServer.h"

namespace staticserver {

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
    if (!_options.root.empty() && !_server->set_mount_point(_options.mountPoint, _options.root.string())) return false;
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

void StaticServer::Stop() {
    if (!_thread.joinable()) return;
    _server->stop();
    _thread.join();
}

std::string StaticServer::baseUrl() const {
    return std::string(_options.certFile.empty() ? "http" : "https") + "://127.0.0.1:" + std::to_string(_port);
}

} // namespace staticserver
