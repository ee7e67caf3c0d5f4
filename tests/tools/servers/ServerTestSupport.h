#pragma once
// Shared pieces of the server tests: the local test CA, a libcurl client that verifies the servers'
// certificate against it, and fixtures that run a server in-process on a port chosen by the system.
#include <filesystem>
#include <map>
#include <memory>
#include <string>
#include <utility>
#include <vector>

#include <curl/curl.h>
#include <gtest/gtest.h>
#include <nlohmann/json.hpp>

#include "servers/GameServer.h"
#include "servers/ProfileServer.h"
#include "support/TempDir.h"

namespace servers::testing {

/// The test CA folder (ca.pem, server.pem, server.key), made by tools/servers/make-test-ca on first use.
const std::filesystem::path& testCaDir();
/// HTTPS options with the test certificate, a free port and the admin endpoints on.
HostOptions testHostOptions();

/// A clock the test moves by hand.
struct ManualClock {
    TimePoint now = TimePoint(std::chrono::sys_days(std::chrono::year(2026) / 3 / 5) + std::chrono::hours(7));
    Clock clock() {
        return [this] { return now; };
    }
};

struct Response {
    CURLcode error = CURLE_OK; // anything but CURLE_OK: no HTTP response (a network error for the client)
    long status = 0;
    std::map<std::string, std::string> headers; // names in lower case
    std::string body;

    std::string header(const std::string& name) const;
    bool hasHeader(const std::string& name) const { return headers.count(name) > 0; }
    nlohmann::json json() const { return nlohmann::json::parse(body); }
};

using Form = std::vector<std::pair<std::string, std::string>>;

/// A plain libcurl client: one connection kept between requests, certificates checked against the test CA.
class HttpClient {
public:
    HttpClient();
    ~HttpClient();
    HttpClient(const HttpClient&) = delete;
    HttpClient& operator=(const HttpClient&) = delete;

    /// Closes the kept connection (a server stops at once only when no client holds one open).
    void closeConnection();
    /// "Authorization: Bearer <token>" on every following request ("" = none).
    void setToken(const std::string& token) { _token = token; }

    Response get(const std::string& url);
    /// multipart/form-data POST, one text part per field in order; an empty form posts no body.
    Response post(const std::string& url, const Form& form = {});
    /// POST with a JSON body (the admin endpoints).
    Response postJson(const std::string& url, const nlohmann::json& body);
    /// POST with a raw body and content type.
    Response postRaw(const std::string& url, const std::string& body, const std::string& contentType);

private:
    Response perform(const std::string& url, struct curl_slist* headers);
    struct curl_slist* baseHeaders() const;

    CURL* _curl;
    std::string _token;
};

/// The seed file in data/servers.
std::filesystem::path seedFile();
/// The profile server configuration in data/servers.
std::filesystem::path profileConfigFile();

/// A game server over HTTPS in a temporary data folder, with a client.
class GameServerTest : public ::testing::Test {
protected:
    void SetUp() override;
    void TearDown() override;
    /// Stops the server and starts a new one on the same data folder.
    void restartServer();
    std::string url(const std::string& path) const { return _server->baseUrl() + path; }
    std::string adminUrl(const std::string& path) const;
    /// Logs in `accountId` and gives the client its token.
    std::string login(const std::string& accountId = "player-1");
    std::int64_t crystals();
    std::vector<std::string> pendingActions();
    void setFault(const std::string& endpoint, const nlohmann::json& fault);

    testsupport::TempDir _data;
    ManualClock _clock;
    std::unique_ptr<GameServer> _server;
    HttpClient _client;
};

/// A profile server over HTTPS in a temporary data folder, with a client.
class ProfileServerTest : public ::testing::Test {
protected:
    void SetUp() override;
    void TearDown() override;
    void restartServer();
    std::string url(const std::string& path) const { return _server->baseUrl() + path; }
    /// Creates a profile with `data` and returns its id.
    std::string createProfile(const std::string& data = R"({"version":"1.0"})");

    testsupport::TempDir _data;
    ManualClock _clock;
    ProfileConfig _config;
    std::unique_ptr<ProfileServer> _server;
    HttpClient _client;
};

/// The refusal headers of an error reply are both present and the code is a number.
void expectStatusHeaders(const Response& response, ServerStatus status);

} // namespace servers::testing
