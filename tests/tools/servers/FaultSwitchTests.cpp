// The fault switches do what they promise, set over the admin endpoint or in-process.
#include <chrono>

#include "ServerTestSupport.h"
#include "servers/Crypto.h"

namespace servers::testing {
namespace {

// Sets a fault on a named operation, sends real requests and checks both the reply and what the
// server did. The game server tests begin logged in with 100 crystals, so a balance still at 100
// shows that a spoiled purchase never ran. The profile server tests write to the server's fault
// table directly, with values made by bodyFault. Many faults carry a count, and a test can go on
// to see a normal reply once it is used up.
Fault bodyFault(BodyFault body, int times) {
    Fault fault;
    fault.body = body;
    fault.times = times;
    return fault;
}

// Logged in from the start, since without a valid token the operations answer 401 and the effect
// of a fault could not be told apart.
class FaultSwitchTests : public GameServerTest {
protected:
    // The base set-up comes first: login needs the server and client it prepares.
    void SetUp() override {
        GameServerTest::SetUp();
        login();
    }
};

// Each request on a new connection: libcurl sends a request again by itself when a connection it kept
// from an earlier request is closed without a reply.
TEST_F(FaultSwitchTests, ADroppedConnectionIsANetworkErrorForTheGivenNumberOfRequests) {
    // The count is two, so the first two requests get no reply and the third is answered, with no
    // call to clear the switch.
    setFault("Crystals", {{"drop", 2}});
    _client.closeConnection();
    EXPECT_NE(_client.get(url("user/crystals")).error, CURLE_OK);
    _client.closeConnection();
    EXPECT_NE(_client.get(url("user/crystals")).error, CURLE_OK);
    _client.closeConnection();
    Response third = _client.get(url("user/crystals"));
    EXPECT_EQ(third.error, CURLE_OK);
    EXPECT_EQ(third.json()["crystals"], 100);
}

// The hat costs 30 crystals, so a purchase carried out before the connection was dropped would
// leave 70 here and not 100.
TEST_F(FaultSwitchTests, ADroppedRequestChangesNothing) {
    setFault("BuyPack", {{"drop", 1}});
    _client.closeConnection();
    EXPECT_NE(_client.post(url("user/packs/wr_b1_hat")).error, CURLE_OK);
    EXPECT_EQ(crystals(), 100);
}

TEST_F(FaultSwitchTests, AForcedStatusComesWithBothStatusHeadersAndSkipsTheOperation) {
    // `status` becomes the HTTP status, while `statusCode` and `statusText` go into the two
    // talewind headers. The numbers are independent: 503 and 17 arrive in the same reply.
    setFault("BuyPack", {{"status", 503}, {"statusCode", 17}, {"statusText", "Shop closed"}, {"times", 1}});
    Response refused = _client.post(url("user/packs/wr_b1_hat"));
    EXPECT_EQ(refused.status, 503);
    EXPECT_EQ(refused.header("talewind-status-code"), "17");
    EXPECT_EQ(refused.header("talewind-status-text"), "Shop closed");
    EXPECT_EQ(crystals(), 100);
    EXPECT_EQ(_client.post(url("user/packs/wr_b1_hat")).status, 200) << "the fault was for one request";
}

TEST_F(FaultSwitchTests, BodyFaultsSpoilTheReply) {
    // Saves a state for b1 first, so that its later reply has data to blank and a version to keep.
    _client.post(url("user/game/books/b1"),
                 {{"data", R"({"a":1})"}, {"version", "2.0"}, {"client_updated_at", "2026-03-05 06:00:00"}});
    // Each row gives the fault, the path and the exact body expected. The last two show that a
    // fault can touch a single member: "emptyData" keeps the version, and "badDate" keeps both
    // counts.
    const std::vector<std::tuple<std::string, std::string, std::string>> cases = {
        {"nonJson", "user/crystals", "<html>not json</html>"},
        {"emptyBody", "user/crystals", ""},
        {"emptyObject", "user/crystals", "{}"},
        {"emptyData", "user/game/books/b1", R"({"data":"","version":"2.0"})"},
        {"badDate", "user/ad_box", R"({"ad_count":5,"max_count":5,"time":"not a date"})"},
    };
    for (const auto& [fault, path, body] : cases) {
        // Faults are set by operation name, not by path, so the name is worked out here. A row
        // with a new path needs its own branch, or it falls through to "Book".
        std::string endpoint = path == "user/crystals" ? "Crystals" : path == "user/ad_box" ? "GetAd" : "Book";
        // One use per row, so that a fault is spent before the next row asks the same operation.
        setFault(endpoint, {{"body", fault}, {"times", 1}});
        Response response = _client.get(url(path));
        // A body fault leaves the HTTP status at 200, so a client can notice it only by reading
        // the body.
        EXPECT_EQ(response.status, 200) << fault;
        EXPECT_EQ(response.body, body) << fault;
    }
}

TEST_F(FaultSwitchTests, ASlowReplyStillArrivesWhole) {
    setFault("Crystals", {{"delayMs", 300}, {"times", 1}});
    // The steady clock is not moved by changes to the system time. Only a lower bound is checked,
    // as a busy machine may take longer.
    auto start = std::chrono::steady_clock::now();
    Response response = _client.get(url("user/crystals"));
    EXPECT_GE(std::chrono::steady_clock::now() - start, std::chrono::milliseconds(300));
    EXPECT_EQ(response.json()["crystals"], 100);
}

TEST_F(FaultSwitchTests, ClearingTheSwitchesRestoresNormalReplies) {
    setFault("Crystals", {{"status", 500}});
    // Shows that the fault is in force, so the 200 at the end is due to the clearing.
    EXPECT_EQ(_client.get(url("user/crystals")).status, 500);
    ASSERT_EQ(_client.post(adminUrl("faults/clear")).status, 200);
    EXPECT_EQ(_client.get(url("user/crystals")).status, 200);
}

TEST_F(FaultSwitchTests, AnUnknownBodyFaultOrACountOutOfRangeIsRefused) {
    // Each row has one bad value: an unknown word, a number too large for a 64-bit integer,
    // 4294967296 (2 to the power 32, which would wrap to 0 in 32 bits), and a status given as
    // text.
    const nlohmann::json refused[] = {
        {{"endpoint", "Crystals"}, {"body", "sometimes"}},
        {{"endpoint", "Crystals"}, {"drop", 2.3e20}},
        {{"endpoint", "Crystals"}, {"times", 4294967296LL}},
        {{"endpoint", "Crystals"}, {"status", "503"}},
    };
    for (const auto& fault : refused) {
        Response response = _client.postJson(adminUrl("faults"), fault);
        EXPECT_EQ(response.status, 400) << fault.dump();
        expectStatusHeaders(response, ServerStatus::BadRequest);
    }
    // A refused request must not leave part of a fault behind: the operation named in all four
    // still answers normally.
    EXPECT_EQ(_client.get(url("user/crystals")).status, 200);
}

// No game server fixture here, because the test needs a server built with different options.
class AdminSwitchTests : public ::testing::Test {};

TEST_F(AdminSwitchTests, TheAdminEndpointsExistOnlyWhenSwitchedOn) {
    testsupport::TempDir data;
    HostOptions options = testHostOptions();
    // Set before the server is constructed, as the options are handed to its constructor.
    options.adminEnabled = false;
    GameServer server(options, data.path(), GameContent::load(seedFile()));
    server.start();
    HttpClient client;
    std::string origin = "https://127.0.0.1:" + std::to_string(server.port());
    Response response = client.postJson(origin + "/admin/faults", {{"endpoint", "Crystals"}, {"status", 500}});
    // With the switch off the path is answered like one that does not exist, not as forbidden.
    EXPECT_EQ(response.status, 404);
    expectStatusHeaders(response, ServerStatus::NotFound);
    client.closeConnection();
}

class ProfileFaultTests : public ProfileServerTest {};

// The plain fault sends the configured record itself as JSON. The second fault takes away only the
// date header: the body is still an envelope that the configured key opens.
TEST_F(ProfileFaultTests, StaticDataCanComePlainOrWithoutItsDateHeader) {
    _server->faults().set("StaticData", bodyFault(BodyFault::Plain, 1));
    Response plain = _client.get(url("static/general/Release"));
    EXPECT_EQ(nlohmann::json::parse(plain.body), _config.staticData["Release"]);
    _server->faults().set("StaticData", bodyFault(BodyFault::NoDate, 1));
    Response undated = _client.get(url("static/general/Release"));
    EXPECT_FALSE(undated.hasHeader("date"));
    EXPECT_TRUE(decryptAesEnvelope(undated.body, _config.staticDataKey));
}

// One fault spoils three places with the same text: both date headers and the member in the body.
TEST_F(ProfileFaultTests, ABadDateSpoilsLastModifiedAndTheBodyDate) {
    std::string id = createProfile();
    _server->faults().set("GetProfile", bodyFault(BodyFault::BadDate, -1));
    Response response = _client.get(url("profiles/" + id));
    EXPECT_EQ(response.header("last-modified"), "not a date");
    EXPECT_EQ(response.header("date"), "not a date");
    EXPECT_EQ(response.json()["dataUpdatedAt"], "not a date");
}

} // namespace
} // namespace servers::testing
