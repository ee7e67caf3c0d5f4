#pragma once
// A TCP server on 127.0.0.1 that closes its first `drops` connections without a reply (a network
// error for the client) and answers every later one with a fixed reply. It keeps every request it
// received (request line, headers and the body Content-Length announces), for checks of the wire form.
#include <arpa/inet.h>
#include <netinet/in.h>
#include <sys/socket.h>
#include <unistd.h>

#include <atomic>
#include <mutex>
#include <string>
#include <thread>
#include <vector>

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
    std::vector<std::string> requests() const {
        std::lock_guard<std::mutex> lock(_lock);
        return _requests;
    }

private:
    // The head, then as many body bytes as Content-Length announces.
    static std::string ReadRequest(int client) {
        std::string data;
        char buffer[4096];
        size_t expected = std::string::npos;
        while (true) {
            ssize_t n = recv(client, buffer, sizeof buffer, 0);
            if (n <= 0) return data;
            data.append(buffer, size_t(n));
            size_t head = data.find("\r\n\r\n");
            if (head == std::string::npos) continue;
            if (expected == std::string::npos) {
                size_t at = data.find("Content-Length: ");
                expected = head + 4 + (at != std::string::npos && at < head ? std::stoul(data.substr(at + 16)) : 0);
            }
            if (data.size() >= expected) return data;
        }
    }
    void Serve() {
        while (true) {
            int client = accept(_socket, nullptr, nullptr);
            if (client < 0) return;
            std::string request = ReadRequest(client);
            {
                std::lock_guard<std::mutex> lock(_lock);
                _requests.push_back(std::move(request));
            }
            if (_connections++ >= _drops) (void)send(client, _reply.data(), _reply.size(), MSG_NOSIGNAL);
            close(client);
        }
    }
    int _drops;
    std::string _reply;
    int _socket;
    int _port;
    std::atomic<int> _connections{0};
    mutable std::mutex _lock;
    std::vector<std::string> _requests;
    std::thread _thread;
};

/// "HTTP/1.1 <status>" with Content-Length and "Connection: close" and `body`.
inline std::string HttpReply(const std::string& status, const std::string& body, bool withLength = true) {
    std::string reply = "HTTP/1.1 " + status + "\r\nConnection: close\r\n";
    if (withLength) reply += "Content-Length: " + std::to_string(body.size()) + "\r\n";
    return reply + "\r\n" + body;
}

} // namespace testsupport
