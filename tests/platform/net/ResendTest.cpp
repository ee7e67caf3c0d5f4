#include "NetTest.h"

#include "net/Resend.h"

#include <gtest/gtest.h>

#include <arpa/inet.h>
#include <netinet/in.h>
#include <sys/socket.h>
#include <unistd.h>

#include <atomic>
#include <thread>

namespace {

using net::Result;
using net::WebRequest;

/// A TCP server on 127.0.0.1 that closes the first `drops` connections without a reply and answers
/// the rest with `reply`.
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
        _stop = true;
        shutdown(_socket, SHUT_RDWR);
        close(_socket);
        _thread.join();
    }
    std::string url() const { return "http://127.0.0.1:" + std::to_string(_port) + "/x"; }
    int connections() const { return _connections; }

private:
    void Serve() {
        while (!_stop) {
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
    std::atomic<bool> _stop{false};
    std::thread _thread;
};

const std::string kOk = "HTTP/1.1 200 OK\r\nContent-Length: 2\r\nConnection: close\r\n\r\nok";
const std::string kNotFound = "HTTP/1.1 404 Not Found\r\nContent-Length: 0\r\nConnection: close\r\n\r\n";

engine::Task<void> Collect(std::unique_ptr<WebRequest> request, int attempts, std::unique_ptr<WebRequest>* last) {
    *last = co_await net::SendWithResend(std::move(request), attempts);
}

class ResendTest : public nettest::NetTest {
protected:
    std::unique_ptr<WebRequest> Run(std::unique_ptr<WebRequest> request, int attempts) {
        std::unique_ptr<WebRequest> last;
        auto task = Collect(std::move(request), attempts, &last);
        EXPECT_TRUE(StepUntil([&] { return task.IsCompleted(); }));
        return last;
    }
};

TEST_F(ResendTest, ConnectionErrorsAreSentAgainUpToTheAttemptCount) {
    struct Case {
        int drops;
        std::string reply;
        int connections;
        Result result;
    };
    std::vector<Case> cases = {
        {2, kOk, 3, Result::Success},                // two network errors, the third send answers
        {3, kOk, 3, Result::ConnectionError},        // three network errors: the third is reported
        {0, kNotFound, 1, Result::ProtocolError},    // an HTTP error is never sent again
    };
    for (auto& c : cases) {
        DroppingServer server(c.drops, c.reply);
        auto request = WebRequest::Get(server.url());
        request->SetRequestHeader("Authorization", "Bearer t");
        auto last = Run(std::move(request), 3);
        EXPECT_EQ(last->result(), c.result) << c.drops;
        EXPECT_EQ(server.connections(), c.connections) << c.drops;
        EXPECT_EQ(last->GetRequestHeader("Authorization").value_or(""), "Bearer t");
    }
}

TEST(UrlEscapeTest, OnlyUnreservedCharactersStayAsTheyAre) {
    EXPECT_EQ(net::EscapeUrlComponent("abc-XYZ_0.9~"), "abc-XYZ_0.9~");
    EXPECT_EQ(net::EscapeUrlComponent("a b/c?d"), "a%20b%2Fc%3Fd");
    EXPECT_EQ(net::EscapeUrlComponent("Zoë"), "Zo%C3%AB");
}

} // namespace
