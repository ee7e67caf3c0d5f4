// The profile server over HTTPS: static data, create/get/upload with the server-kept balance, social ids,
// reports and refusals.
#include <regex>

#include "ServerTestSupport.h"
#include "servers/Crypto.h"

namespace servers::testing {
namespace {

nlohmann::json accrual(int crystals, const std::string& datetime, const std::string& data) {
    return {{"crystals", crystals}, {"data", data}, {"datetime", datetime}};
}

nlohmann::json spend(const std::string& id, int price, const std::string& datetime) {
    return {{"id", id}, {"data", "shop"}, {"datetime", datetime}, {"crystalPrice", price}};
}

Form uploadForm(const nlohmann::json& spends, const nlohmann::json& accruals, const std::string& data) {
    return {{"crystals", "0"}, {"data", data}, {"paidItems", spends.dump()}, {"accruals", accruals.dump()}};
}

class ProfileServerTests : public ProfileServerTest {};

TEST_F(ProfileServerTests, StaticDataIsTheConfiguredRecordEncryptedUnderTheKeyWithTheServerDate) {
    for (const char* variant : {"Debug", "Release"}) {
        Response response = _client.get(url(std::string("static/general/") + variant));
        ASSERT_EQ(response.status, 200);
        std::optional<std::string> plain = decryptAesEnvelope(response.body, _config.staticDataKey);
        ASSERT_TRUE(plain) << "not an AES envelope: " << response.body;
        EXPECT_EQ(nlohmann::json::parse(*plain), _config.staticData[variant]);
        EXPECT_EQ(response.header("date"), "Thu, 05 Mar 2026 07:00:00 GMT");
    }
    EXPECT_NE(_config.staticData["Debug"], _config.staticData["Release"]);
}

TEST_F(ProfileServerTests, AGetReturnsTheStoredProfileWithItsUpdateTimeAsLastModified) {
    std::string id = createProfile(R"({"version":"1.0","keysCount":3})");
    _clock.now += std::chrono::hours(1);
    Response response = _client.get(url("profiles/" + id));
    ASSERT_EQ(response.status, 200);
    nlohmann::json body = response.json();
    EXPECT_EQ(body["id"], id);
    EXPECT_EQ(body["crystals"], 0);
    EXPECT_EQ(body["socials"], nlohmann::json::array());
    EXPECT_EQ(body["data"], R"({"version":"1.0","keysCount":3})");
    EXPECT_EQ(body["dataUpdatedAt"], "2026-03-05T07:00:00Z");
    EXPECT_EQ(response.header("last-modified"), "Thu, 05 Mar 2026 07:00:00 GMT");
}

TEST_F(ProfileServerTests, AProfileCreatedWithoutDataHasNoLastModified) {
    std::string id = createProfile("");
    Response response = _client.get(url("profiles/" + id));
    EXPECT_EQ(response.json()["data"], "");
    EXPECT_FALSE(response.hasHeader("last-modified"));
}

TEST_F(ProfileServerTests, TheBalanceIsAccrualsMinusSpendsEachCountedOnceHoweverOftenSent) {
    std::string id = createProfile();
    nlohmann::json accruals = nlohmann::json::array({accrual(50, "2026-03-05T06:59:00.1234567Z", "initialCrystals")});
    nlohmann::json spends = nlohmann::json::array({spend("dress_1", 20, "2026-03-05T06:59:30.0000001Z")});
    Form form = uploadForm(spends, accruals, R"({"version":"1.0"})");

    Response first = _client.post(url("profiles/" + id + "/update"), form);
    Response again = _client.post(url("profiles/" + id + "/update"), form);
    EXPECT_EQ(first.json()["crystals"], 30);
    EXPECT_EQ(again.json()["crystals"], 30);

    accruals.push_back(accrual(5, "2026-03-05T07:10:00.0000000Z", "chapterReward"));
    Response more = _client.post(url("profiles/" + id + "/update"), uploadForm(spends, accruals, R"({"version":"1.1"})"));
    EXPECT_EQ(more.json()["crystals"], 35);
    EXPECT_EQ(more.json()["data"], R"({"version":"1.1"})");
    EXPECT_EQ(_client.get(url("profiles/" + id)).json()["crystals"], 35);
}

TEST_F(ProfileServerTests, AnUploadSetsLastModifiedToTheTimeItStoredTheData) {
    std::string id = createProfile();
    _clock.now += std::chrono::minutes(90);
    Response response = _client.post(url("profiles/" + id + "/update"),
                                     uploadForm(nlohmann::json::array(), nlohmann::json::array(), "{}"));
    ASSERT_EQ(response.status, 200);
    EXPECT_EQ(response.header("last-modified"), "Thu, 05 Mar 2026 08:30:00 GMT");
    EXPECT_EQ(response.json()["dataUpdatedAt"], "2026-03-05T08:30:00Z");
}

TEST_F(ProfileServerTests, MalformedUploadsAreRefusedWith400AndChangeNothing) {
    std::string id = createProfile();
    nlohmann::json none = nlohmann::json::array();
    const std::vector<std::pair<const char*, Form>> cases = {
        {"data not JSON", uploadForm(none, none, "not json")},
        {"paidItems not an array", {{"crystals", "0"}, {"data", "{}"}, {"paidItems", "{}"}, {"accruals", "[]"}}},
        {"negative accrual", uploadForm(none, nlohmann::json::array({accrual(-5, "t", "x")}), "{}")},
        {"price as text",
         uploadForm(nlohmann::json::array({{{"id", "a"}, {"datetime", "t"}, {"data", ""}, {"crystalPrice", "5"}}}), none, "{}")},
        {"crystals not a number", {{"crystals", "many"}, {"data", "{}"}, {"paidItems", "[]"}, {"accruals", "[]"}}},
        {"accruals missing", {{"crystals", "0"}, {"data", "{}"}, {"paidItems", "[]"}}},
    };
    for (const auto& [name, form] : cases) {
        Response response = _client.post(url("profiles/" + id + "/update"), form);
        EXPECT_EQ(response.status, 400) << name;
        expectStatusHeaders(response, ServerStatus::BadRequest);
    }
    EXPECT_EQ(_client.get(url("profiles/" + id)).json()["data"], R"({"version":"1.0"})");
}

TEST_F(ProfileServerTests, AnUnknownUserIdIs404WithTheStatusHeaders) {
    std::vector<Response> responses = {
        _client.get(url("profiles/nobody")),
        _client.post(url("profiles/nobody/update"), uploadForm(nlohmann::json::array(), nlohmann::json::array(), "{}")),
        _client.post(url("profiles/nobody/socials"), {{"id", "fb-1"}, {"type", "Facebook"}}),
    };
    for (const Response& response : responses) {
        EXPECT_EQ(response.status, 404);
        expectStatusHeaders(response, ServerStatus::NotFound);
    }
}

TEST_F(ProfileServerTests, ASocialIdAnswersWithTheProfileThatOwnsIt) {
    std::string first = createProfile();
    std::string second = createProfile();
    _client.post(url("profiles/" + first + "/update"),
                 uploadForm(nlohmann::json::array(), nlohmann::json::array({accrual(70, "2026-03-05T06:00:00Z", "gift")}), "{}"));

    Response bound = _client.post(url("profiles/" + first + "/socials"), {{"id", "fb-1"}, {"type", "Facebook"}});
    Response boundAgain = _client.post(url("profiles/" + first + "/socials"), {{"id", "fb-1"}, {"type", "Facebook"}});
    Response other = _client.post(url("profiles/" + second + "/socials"), {{"id", "fb-1"}, {"type", "Facebook"}});

    nlohmann::json socials = {{{"type", "Facebook"}, {"id", "fb-1"}}};
    EXPECT_EQ(bound.json(), (nlohmann::json{{"id", first}, {"crystals", 70}, {"socials", socials}}));
    EXPECT_EQ(boundAgain.json()["id"], first);
    EXPECT_EQ(other.json(), (nlohmann::json{{"id", first}, {"crystals", 70}, {"socials", socials}}));
    EXPECT_EQ(_client.get(url("profiles/" + second)).json()["socials"], nlohmann::json::array());
    EXPECT_EQ(_client.get(url("profiles/" + first)).json()["socials"], socials);
}

TEST_F(ProfileServerTests, ASocialIdOfAnUnknownTypeIsRefused) {
    std::string id = createProfile();
    Response response = _client.post(url("profiles/" + id + "/socials"), {{"id", "g-1"}, {"type", "Google"}});
    EXPECT_EQ(response.status, 400);
    expectStatusHeaders(response, ServerStatus::BadRequest);
}

TEST_F(ProfileServerTests, ReportsAreTakenWithAndWithoutAUserId) {
    std::string id = createProfile();
    Form report = {{"email", "Deserialization Error: LocalLoad"}, {"message", "1.0\nstack"}, {"buildGUID", "editor"},
                   {"platform", "Android"}, {"os_version", "Android 13"}, {"saveData", "no data"}};
    EXPECT_EQ(_client.post(url("profiles/reports"), report).status, 200);
    EXPECT_EQ(_client.post(url("profiles/" + id + "/reports"), report).status, 200);
    Response incomplete = _client.post(url("profiles/reports"), {{"email", "a@b.c"}});
    EXPECT_EQ(incomplete.status, 400);
    expectStatusHeaders(incomplete, ServerStatus::BadRequest);
}

TEST_F(ProfileServerTests, ProfilesBalancesAndSocialsSurviveARestart) {
    std::string id = createProfile();
    _client.post(url("profiles/" + id + "/update"),
                 uploadForm(nlohmann::json::array(), nlohmann::json::array({accrual(40, "2026-03-05T06:00:00Z", "gift")}), R"({"v":2})"));
    _client.post(url("profiles/" + id + "/socials"), {{"id", "vk-9"}, {"type", "VK"}});
    restartServer();
    nlohmann::json body = _client.get(url("profiles/" + id)).json();
    EXPECT_EQ(body["crystals"], 40);
    EXPECT_EQ(body["data"], R"({"v":2})");
    EXPECT_EQ(body["socials"].size(), 1u);
    // The movement is remembered too: sent again after the restart, it is not counted twice.
    Response again = _client.post(url("profiles/" + id + "/update"),
                                  uploadForm(nlohmann::json::array(), nlohmann::json::array({accrual(40, "2026-03-05T06:00:00Z", "gift")}), "{}"));
    EXPECT_EQ(again.json()["crystals"], 40);
}

} // namespace
} // namespace servers::testing
