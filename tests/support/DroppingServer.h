#pragma once
// A TCP server on 127.0.0.1 that closes its first `drops` connections without a reply (a network
// error for the client) and answers every later one with a fixed reply.
#include <arpa/inet.h>
#include <netinet/in.h>
#include <sys/socket.h>
#include <unistd.h>

#include <atomic>
#include <string>
#include <thread>

namespace testsupport {

class DroppingServer {
public:
    DroppingServer(int drops, std::string reply) : _drops(drops), _reply(std::move(reply)) {
        _socket = socket(AF_INET, SOCK_STREAM, 0);
        sockaddr_in addr{};
        addr.sin_family = AF_INET;
        addr.sin_addr.s_addr = htonl(INADDR_LOOPBACK);
        bind(_socket, reinterpret_cast<sockaddr*>(&addr), sizeof addr);
        listen(_socket, 16);
        socklen_t len = sizeof addr;
        getsockname(_socket, reinterpret_cast<sockaddr*>(&addr), &len);
        _port = ntohs(addr.sin_port);
        _thread = std::thread([this] { Serve(); });
    }
    ~DroppingServer() {
        shutdown(_socket, SHUT_RDWR);
        close(_socket);
        _thread.join();
    }
    DroppingServer(const DroppingServer&) = delete;
    DroppingServer& operator=(const DroppingServer&) = delete;

    std::string url(const std::string& path = "/bundle") const {
        return "http://127.0.0.1:" + std::to_string(_port) + path;
    }
    int connections() const { return _connections; }

private:
    void Serve() {
        while (true) {
            int client = accept(_socket, nullptr, nullptr);
            if (client < 0) return;
            char buffer[4096];
            (void)recv(client, buffer, sizeof buffer, 0);
            if (_connections++ >= _drops) (void)send(client, _reply.data(), _reply.size(), MSG_NOSIGNAL);
            close(client);
        }
    }
    int _drops;
    std::string _reply;
    int _socket;
    int _port;
    std::atomic<int> _connections{0};
    std::thread _thread;
};

/// "HTTP/1.1 <status>" with Content-Length and "Connection: close" and `body`.
inline std::string HttpReply(const std::string& status, const std::string& body, bool withLength = true) {
    std::string reply = "HTTP/1.1 " + status + "\r\nConnection: close\r\n";
    if (withLength) reply += "Content-Length: " + std::to_string(body.size()) + "\r\n";
    return reply + "\r\n" + body;
}

} // namespace testsupport
