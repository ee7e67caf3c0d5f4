/*
 * Runs real servers inside the test process and talks to them through libcurl. A fixture's
 * restartServer() builds a server on the fixture's data folder with the test certificate and the
 * hand-moved clock, and the helpers then send requests through the fixture's one client. Every
 * request ends in HttpClient::perform(), which sets the shared options, collects body and headers
 * into a Response and frees the header list. The curl handle keeps its options between requests,
 * so get(), post() and postRaw() each undo what an earlier request of another kind may have left.
 * The client's connection is closed before its server is destroyed.
 */
#include "ServerTestSupport.h"

#include <algorithm>
#include <cstdlib>
#include <mutex>

namespace servers::testing {
namespace {

// libcurl may call this several times for one body, so it appends. Returning any other count than
// the one received would make libcurl abort the transfer.
size_t collectBody(char* data, size_t size, size_t count, void* out) {
    static_cast<std::string*>(out)->append(data, size * count);
    return size * count;
}

// Called once per header line, including the status line and the final blank line, which have no
// colon and are skipped. "Content-Type: text/plain\r\n" is stored as "content-type" with the value
// "text/plain". A repeated header keeps its last value.
size_t collectHeader(char* data, size_t size, size_t count, void* out) {
    std::string line(data, size * count);
    auto colon = line.find(':');
    if (colon != std::string::npos) {
        std::string name = line.substr(0, colon);
        std::transform(name.begin(), name.end(), name.begin(), [](unsigned char c) { return std::tolower(c); });
        std::string value = line.substr(colon + 1);
        value.erase(0, value.find_first_not_of(' '));
        // For a value of nothing but blanks the search gives npos, and npos + 1 wraps to 0, so the
        // whole value is erased.
        value.erase(value.find_last_not_of("\r\n ") + 1);
        (*static_cast<std::map<std::string, std::string>*>(out))[name] = value;
    }
    return size * count;
}

} // namespace

const std::filesystem::path& testCaDir() {
    static std::filesystem::path dir = std::filesystem::path(HOUSE_BINARY_DIR) / "test-ca";
    static std::once_flag once;
    // If the script fails, the exception leaves the flag unset and the next call tries again. The
    // quotes in the command keep paths with spaces in one piece.
    std::call_once(once, [] {
        std::string command = std::string("\"") + HOUSE_SOURCE_DIR + "/tools/servers/make-test-ca\" \"" +
                              dir.string() + "\" >/dev/null";
        if (std::system(command.c_str()) != 0) {
            throw std::runtime_error("make-test-ca failed");
        }
    });
    return dir;
}

HostOptions testHostOptions() {
    HostOptions options;
    options.certFile = testCaDir() / "server.pem";
    options.keyFile = testCaDir() / "server.key";
    options.adminEnabled = true;
    return options;
}

// The lookup is exact, so `name` must be in lower case. A missing header and an empty one both
// give ""; hasHeader() tells them apart.
std::string Response::header(const std::string& name) const {
    auto found = headers.find(name);
    return found == headers.end() ? "" : found->second;
}

HttpClient::HttpClient() {
    static std::once_flag once;
    std::call_once(once, [] { curl_global_init(CURL_GLOBAL_DEFAULT); });
    _curl = curl_easy_init();
}

HttpClient::~HttpClient() { curl_easy_cleanup(_curl); }

// Dropping the handle closes its connection and loses its options, which the next request sets
// again. The token is a member and survives, so a client stays logged in across a restart.
void HttpClient::closeConnection() {
    curl_easy_cleanup(_curl);
    _curl = curl_easy_init();
}

// "Expect:" with no value stops libcurl from sending "Expect: 100-continue" and waiting for an
// answer before a larger body. The caller owns the list and hands it to perform().
struct curl_slist* HttpClient::baseHeaders() const {
    struct curl_slist* headers = curl_slist_append(nullptr, "Expect:");
    if (!_token.empty()) {
        headers = curl_slist_append(headers, ("Authorization: Bearer " + _token).c_str());
    }
    return headers;
}

// Takes ownership of `headers`. Afterwards the handle still holds pointers to the freed list and
// to the local response, so every request has to go through here, where they are replaced before
// the transfer. With no HTTP reply, `error` says why and `status` stays 0.
Response HttpClient::perform(const std::string& url, struct curl_slist* headers) {
    Response response;
    curl_easy_setopt(_curl, CURLOPT_URL, url.c_str());
    curl_easy_setopt(_curl, CURLOPT_CAINFO, (testCaDir() / "ca.pem").c_str());
    curl_easy_setopt(_curl, CURLOPT_SSL_VERIFYPEER, 1L);
    curl_easy_setopt(_curl, CURLOPT_SSL_VERIFYHOST, 2L);
    curl_easy_setopt(_curl, CURLOPT_HTTPHEADER, headers);
    curl_easy_setopt(_curl, CURLOPT_WRITEFUNCTION, collectBody);
    curl_easy_setopt(_curl, CURLOPT_WRITEDATA, &response.body);
    curl_easy_setopt(_curl, CURLOPT_HEADERFUNCTION, collectHeader);
    curl_easy_setopt(_curl, CURLOPT_HEADERDATA, &response.headers);
    curl_easy_setopt(_curl, CURLOPT_NOSIGNAL, 1L);
    response.error = curl_easy_perform(_curl);
    curl_easy_getinfo(_curl, CURLINFO_RESPONSE_CODE, &response.status);
    curl_slist_free_all(headers);
    return response;
}

Response HttpClient::get(const std::string& url) {
    curl_easy_setopt(_curl, CURLOPT_MIMEPOST, nullptr);
    // Set after MIMEPOST because the last option of this kind decides the request method.
    curl_easy_setopt(_curl, CURLOPT_HTTPGET, 1L);
    return perform(url, baseHeaders());
}

Response HttpClient::post(const std::string& url, const Form& form) {
    if (form.empty()) {
        return postRaw(url, "", "");
    }
    curl_mime* mime = curl_mime_init(_curl);
    for (const auto& [name, value] : form) {
        curl_mimepart* part = curl_mime_addpart(mime);
        curl_mime_name(part, name.c_str());
        // The explicit size lets a value contain zero bytes; without it libcurl would stop at the
        // first one.
        curl_mime_data(part, value.data(), value.size());
    }
    curl_easy_setopt(_curl, CURLOPT_MIMEPOST, mime);
    Response response = perform(url, baseHeaders());
    // The handle must let go of the form before it is freed, and the form must live until the
    // transfer has ended.
    curl_easy_setopt(_curl, CURLOPT_MIMEPOST, nullptr);
    curl_mime_free(mime);
    return response;
}

Response HttpClient::postJson(const std::string& url, const nlohmann::json& body) {
    return postRaw(url, body.dump(), "application/json");
}

Response HttpClient::postRaw(const std::string& url, const std::string& body, const std::string& contentType) {
    curl_easy_setopt(_curl, CURLOPT_MIMEPOST, nullptr);
    curl_easy_setopt(_curl, CURLOPT_POST, 1L);
    // libcurl keeps this pointer without copying the bytes, so `body` must outlive perform(); the
    // pointer is cleared afterwards.
    curl_easy_setopt(_curl, CURLOPT_POSTFIELDS, body.data());
    curl_easy_setopt(_curl, CURLOPT_POSTFIELDSIZE_LARGE, static_cast<curl_off_t>(body.size()));
    struct curl_slist* headers = baseHeaders();
    // With an empty content type no header is added here, and libcurl sends its own default for a
    // POST.
    if (!contentType.empty()) {
        headers = curl_slist_append(headers, ("Content-Type: " + contentType).c_str());
    }
    Response response = perform(url, headers);
    curl_easy_setopt(_curl, CURLOPT_POSTFIELDS, nullptr);
    return response;
}

std::filesystem::path seedFile() { return std::filesystem::path(HOUSE_SOURCE_DIR) / "data/servers/game-content.json"; }

std::filesystem::path profileConfigFile() {
    return std::filesystem::path(HOUSE_SOURCE_DIR) / "data/servers/profile-server.json";
}

void GameServerTest::SetUp() { restartServer(); }

void GameServerTest::TearDown() {
    _client.closeConnection();
    _server.reset();
}

void GameServerTest::restartServer() {
    _client.closeConnection();
    // The old server must be gone before a new one opens the same data folder.
    _server.reset();
    HostOptions options = testHostOptions();
    // The returned clock reads _clock through a pointer, so time moved by a test reaches the
    // running server at once and carries over a restart.
    options.clock = _clock.clock();
    GameConfig config;
    config.editorToken = "editor-token";
    _server = std::make_unique<GameServer>(options, _data.path(), GameContent::load(seedFile()), config);
    _server->start();
}

std::string GameServerTest::adminUrl(const std::string& path) const {
    return "https://127.0.0.1:" + std::to_string(_server->port()) + "/admin/" + path;
}

std::string GameServerTest::login(const std::string& accountId) {
    // Clears the token of an earlier login so that this request carries no Authorization header.
    _client.setToken("");
    Response response = _client.post(
        url("user/login"), {{"accountID", accountId}, {"accountType", "GooglePlayGames"}, {"deviceId", "device-1"}});
    EXPECT_EQ(response.status, 200) << response.body;
    std::string token = response.json().value("token", "");
    _client.setToken(token);
    return token;
}

std::int64_t GameServerTest::crystals() {
    Response response = _client.get(url("user/crystals"));
    EXPECT_EQ(response.status, 200);
    // A reply without the field gives -1, so a comparison with an expected balance of 0 does not
    // pass by accident.
    return response.json().value("crystals", -1);
}

// Returns the ids in the order of the reply. A reply without "actions" gives an empty list, since
// iterating over a JSON null visits nothing.
std::vector<std::string> GameServerTest::pendingActions() {
    std::vector<std::string> ids;
    nlohmann::json reply = _client.get(url("user/actions")).json();
    for (const auto& action : reply["actions"]) {
        ids.push_back(action["id"].get<std::string>());
    }
    return ids;
}

void GameServerTest::setFault(const std::string& endpoint, const nlohmann::json& fault) {
    nlohmann::json body = fault;
    body["endpoint"] = endpoint;
    // ASSERT leaves only this helper on failure; the calling test runs on, already marked as
    // failed.
    ASSERT_EQ(_client.postJson(adminUrl("faults"), body).status, 200);
}

void ProfileServerTest::SetUp() {
    // Loaded once and kept, so a test can change _config and call restartServer() to run with the
    // change.
    _config = ProfileConfig::load(profileConfigFile());
    restartServer();
}

void ProfileServerTest::TearDown() {
    _client.closeConnection();
    _server.reset();
}

void ProfileServerTest::restartServer() {
    _client.closeConnection();
    _server.reset();
    HostOptions options = testHostOptions();
    options.clock = _clock.clock();
    _server = std::make_unique<ProfileServer>(options, _data.path(), _config);
    _server->start();
}

std::string ProfileServerTest::createProfile(const std::string& data) {
    Response response = _client.post(url("profiles"), {{"data", data}});
    EXPECT_EQ(response.status, 200) << response.body;
    return response.json().value("id", "");
}

void expectStatusHeaders(const Response& response, ServerStatus status) {
    EXPECT_EQ(response.header("talewind-status-code"), std::to_string(static_cast<int>(status))) << response.body;
    // Checked separately from the text so that a missing header and an empty one fail in different
    // places.
    EXPECT_TRUE(response.hasHeader("talewind-status-text"));
    EXPECT_FALSE(response.header("talewind-status-text").empty());
}

} // namespace servers::testing
