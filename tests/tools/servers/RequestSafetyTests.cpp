// Oversized, malformed and unroutable requests get a refusal with the status headers, never a crash.
#include <arpa/inet.h>
#include <netinet/in.h>
#include <sys/socket.h>
#include <unistd.h>

#include "ServerTestSupport.h"

namespace servers::testing {
namespace {

// Each test calls start() itself, because the choice between HTTPS and plain HTTP is made when the
// server is built. Until then _server is null and the client has no token.
class RequestSafetyTests : public ::testing::Test {
protected:
    void start(bool plainHttp) {
        HostOptions options = testHostOptions();
        options.plainHttp = plainHttp;
        // Small enough for a 4096-byte field to exceed it, while the login form sent below still
        // has to fit.
        options.maxBodyBytes = 1024;
        _server = std::make_unique<GameServer>(options, _data.path(), GameContent::load(seedFile()));
        _server->start();
        Response login = _client.post(
            _server->baseUrl() + "user/login", {{"accountID", "p"}, {"accountType", "GooglePlayGames"}, {"deviceId", "d"}});
        // A reply without a token makes the conversion from JSON to string throw, so a failed
        // login ends the test here.
        _client.setToken(login.json()["token"]);
    }
    void TearDown() override { _client.closeConnection(); }

    // Sends raw bytes over plain TCP and returns the reply's status line and headers.
    std::string rawExchange(const std::string& bytes) {
        int fd = socket(AF_INET, SOCK_STREAM, 0);
        sockaddr_in address{};
        address.sin_family = AF_INET;
        address.sin_port = htons(static_cast<uint16_t>(_server->port()));
        address.sin_addr.s_addr = htonl(INADDR_LOOPBACK);
        EXPECT_EQ(connect(fd, reinterpret_cast<sockaddr*>(&address), sizeof address), 0);
        // MSG_NOSIGNAL turns a connection closed early by the server into a failed expectation
        // instead of a SIGPIPE that ends the test process.
        EXPECT_EQ(send(fd, bytes.data(), bytes.size(), MSG_NOSIGNAL), static_cast<ssize_t>(bytes.size()));
        std::string reply;
        char buffer[4096];
        // The search comes before recv, since another read on a connection the server keeps open
        // could block. It covers the whole reply so far, so a blank line split between two reads
        // is still found.
        for (ssize_t n; reply.find("\r\n\r\n") == std::string::npos && (n = recv(fd, buffer, sizeof buffer, 0)) > 0;) {
            reply.append(buffer, static_cast<std::size_t>(n));
        }
        close(fd);
        return reply;
    }

    testsupport::TempDir _data;
    std::unique_ptr<GameServer> _server;
    HttpClient _client;
};

TEST_F(RequestSafetyTests, AnOversizedRequestIs400WithTheStatusHeaders) {
    start(false);
    Response response = _client.post(_server->baseUrl() + "user/quests",
                                     {{"data", std::string(4096, 'x')}, {"version", "2.0"}});
    EXPECT_EQ(response.status, 400);
    expectStatusHeaders(response, ServerStatus::BadRequest);
}

TEST_F(RequestSafetyTests, AMalformedMultipartBodyIs400WithTheStatusHeaders) {
    start(false);
    Response response = _client.postRaw(_server->baseUrl() + "user/quests", "--nothing-like-a-boundary\r\nbroken",
                                        "multipart/form-data; boundary=abc");
    EXPECT_EQ(response.status, 400);
    expectStatusHeaders(response, ServerStatus::BadRequest);
}

TEST_F(RequestSafetyTests, AnUnknownPathIs404WithTheStatusHeaders) {
    start(false);
    Response response = _client.get(_server->baseUrl() + "user/nothing/here");
    EXPECT_EQ(response.status, 404);
    expectStatusHeaders(response, ServerStatus::NotFound);
}

TEST_F(RequestSafetyTests, AGarbledRequestLineIs400AndTheServerGoesOn) {
    start(true);
    std::string reply = rawExchange("\x01\x02 nonsense\r\n\r\n");
    EXPECT_EQ(reply.rfind("HTTP/1.1 400", 0), 0u) << reply;
    // The raw reply skips the client's lower-casing of header names, so this matches the server's
    // own spelling.
    EXPECT_NE(reply.find("talewind-status-code: 1"), std::string::npos) << reply;
    EXPECT_EQ(_client.get(_server->baseUrl() + "user/crystals").status, 200);
}

TEST_F(RequestSafetyTests, PlainHttpServesTheSameOperations) {
    start(true);
    EXPECT_EQ(_server->baseUrl().rfind("http://127.0.0.1:", 0), 0u);
    EXPECT_EQ(_client.get(_server->baseUrl() + "user/crystals").json()["crystals"], 100);
    Fault drop;
    drop.drop = 1;
    _server->faults().set("Crystals", drop);
    // libcurl silently repeats a request when a reused connection closes without a reply. The
    // repeat would use up the single drop and succeed, so the request must start on a new
    // connection.
    _client.closeConnection();
    EXPECT_EQ(_client.get(_server->baseUrl() + "user/crystals").error, CURLE_GOT_NOTHING);
    EXPECT_EQ(_client.get(_server->baseUrl() + "user/crystals").status, 200);
}

} // namespace
} // namespace servers::testing
