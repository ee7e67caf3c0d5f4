// The profile server client against the local profile server (and, for what goes on the wire, a server
// that records requests), driven by the frame loop.
#include "ProfileTest.h"

#include "profile/RestHelper.h"
#include "servers/Database.h"
#include "support/DroppingServer.h"

using namespace Quorvane::Talewind;
using Network::ServerApi;

namespace profiletest {
namespace {

// Exercises the profile client's create, get, upload and report calls, plus the reading of server
// time from a reply. Round trips and injected faults use the in-process profile server, while
// exact requests, dropped connections and raw replies use a DroppingServer whose address is put
// into the shared config. Results come through Await, which steps frames until the task completes,
// and a failed call shows as an empty optional or false together with an expected log entry.
class ServerApiTest : public ProfileTest {
protected:
    // Built before SetUp configures the server address, and several tests change config->Url later
    // still. This works only while the client looks the address up when it sends.
    ServerApi api{*config};

    // The reports the server stored: (user, email, message, build, saveData), oldest first.
    std::vector<std::vector<std::string>> Reports() {
        // Reads the server's own database file, so the checks see what was stored and not just
        // what was acknowledged. Each row has seven texts: index 0 is the user and index 6 the
        // save data.
        servers::Database db(server.dataDir() / "profiles.sqlite");
        servers::Statement rows(db, "SELECT user, email, message, build, platform, os_version, save_data FROM reports ORDER BY id");
        std::vector<std::vector<std::string>> out;
        while (rows.step()) {
            out.push_back({rows.text(0), rows.text(1), rows.text(2), rows.text(3), rows.text(4), rows.text(5), rows.text(6)});
        }
        return out;
    }
    PlayerProfileData Profile(int32_t crystals) {
        PlayerProfileData profile;
        profile.version = "1.4.0";
        profile.crystalsCount = crystals;
        return profile;
    }
};

TEST_F(ServerApiTest, CreateGetAndUploadRoundTripThroughTheServer) {
    auto created = Await(api.SendCreateProfile(RecordJson::ToText(Profile(0))));
    ASSERT_TRUE(created.has_value());
    // The id becomes part of the later request paths, so an empty one ends the test.
    ASSERT_FALSE(created->id.empty());

    PlayerProfileData profile = Profile(50);
    profile.lastOpenedBook = 2;
    std::vector<AccrualData> accruals{{50, "initialCrystals", "2026-03-05T07:00:00.0000000Z"}};
    std::vector<PurchaseForCrystalsData> spends{{"dress_3", "wardrobe", "2026-03-05T07:01:00.0000000Z", 20}};
    // The record and the last argument both say 50, yet the reply must say 30: the 50 accrued
    // minus the 20 spent on dress_3.
    auto uploaded = Await(api.SendUploadProfile(created->id, profile, spends, accruals, 50));
    ASSERT_TRUE(uploaded.has_value());
    EXPECT_EQ(uploaded->id, created->id);
    EXPECT_EQ(uploaded->crystals, 30);
    EXPECT_EQ(uploaded->data, RecordJson::ToText(profile));

    auto got = Await(api.SendGetProfile(created->id));
    ASSERT_TRUE(got.has_value());
    EXPECT_EQ(got->crystals, 30);
    EXPECT_EQ(got->data, uploaded->data);
    // The update time is the "Last-Modified" header's, to the second.
    auto [status, body] = server.Get("profiles/" + created->id);
    ASSERT_EQ(status, 200);
    // Needed beside the whole-second check below: the earliest date has zero ticks and would pass
    // that one by itself.
    EXPECT_GT(got->dataUpdatedAt.Ticks(), base::DateTime(2020, 1, 1).Ticks());
    EXPECT_EQ(got->dataUpdatedAt.Ticks() % base::TimeSpan::TicksPerSecond, 0);
    EXPECT_EQ(got->dataUpdatedAt.Kind(), base::DateTimeKind::Utc);
}

TEST_F(ServerApiTest, TheUploadSendsItsFourFieldsInOrderToTheEncodedPathWithoutAuthorization) {
    testsupport::DroppingServer recorder(0, testsupport::HttpReply("200 OK", R"({"id":"a b","crystals":7,"socials":[],"data":"","dataUpdatedAt":"2020-01-01T00:00:00Z"})"));
    config->Url.ProdServerUrl = recorder.url("/");
    PlayerProfileData profile = Profile(7);
    auto reply = Await(api.SendUploadProfile("a b/../c", profile, {}, {{5, "watchAd", "2026-03-05T07:00:00.0000000Z"}}, 7));
    ASSERT_TRUE(reply.has_value());
    EXPECT_EQ(reply->crystals, 7);
    // The body does carry a dataUpdatedAt of 2020, so this also shows that the body's date is not
    // used.
    EXPECT_EQ(reply->dataUpdatedAt, base::DateTime()); // no "Last-Modified": the earliest date
    ASSERT_EQ(recorder.requests().size(), 1u);
    const std::string request = recorder.requests()[0];
    // The blank becomes %20 and each slash %2F, which keeps the whole id inside one path segment;
    // the dots stay as they are.
    EXPECT_TRUE(request.starts_with("POST /profiles/a%20b%2F..%2Fc/update HTTP/1.1\r\n")) << request;
    EXPECT_EQ(request.find("Authorization"), std::string::npos);
    // An empty purchase list still goes out, as "[]". Each text includes the blank line before the
    // value and the line break after it, except the last, which stops at the end of the JSON.
    const std::vector<std::string> parts = {"name=\"crystals\"\r\n\r\n7\r\n", "name=\"data\"\r\n\r\n" + RecordJson::ToText(profile) + "\r\n",
                                            "name=\"paidItems\"\r\n\r\n[]\r\n",
                                            R"(name="accruals")" "\r\n\r\n" R"([{"crystals":5,"data":"watchAd","datetime":"2026-03-05T07:00:00.0000000Z"}])"};
    size_t at = 0;
    for (const std::string& part : parts) {
        // Searching starts at the previous match, so a field that is present but sent too early
        // counts as missing.
        size_t found = request.find(part, at);
        ASSERT_NE(found, std::string::npos) << "missing or out of order: " << part << "\n" << request;
        at = found;
    }
}

TEST_F(ServerApiTest, ThreeDroppedConnectionsAreThreeSendsAndNothing) {
    ExpectLogged("Error on GetRemoteProfile");
    // The fourth connection would get a 200 reply, so a count of exactly 3 shows that the client
    // gave up by itself.
    testsupport::DroppingServer dropping(3, testsupport::HttpReply("200 OK", "{}"));
    config->Url.ProdServerUrl = dropping.url("/");
    EXPECT_FALSE(Await(api.SendGetProfile("u1")).has_value());
    EXPECT_EQ(dropping.connections(), 3);
    // One entry for the whole call, not one for each of the three attempts.
    EXPECT_EQ(log.Count(engine::LogType::Error, "Error on GetRemoteProfile \n "), 1u);
}

// The reply is a complete raw HTTP response, and logged is a piece of the error text it must
// produce.
struct StatusCase {
    const char* name;
    const char* reply;
    const char* logged;
};
class ServerApiStatusTest : public ServerApiTest, public ::testing::WithParamInterface<StatusCase> {};

TEST_P(ServerApiStatusTest, AnHttpErrorIsSentOnceAndLoggedWithItsBody) {
    const StatusCase& c = GetParam();
    ExpectLogged(c.logged);
    testsupport::DroppingServer answering(0, c.reply);
    config->Url.ProdServerUrl = answering.url("/");
    EXPECT_FALSE(Await(api.SendGetProfile("u1")).has_value());
    // Any complete reply ends the call, even a 500; contrast the dropped connections above, which
    // are tried again.
    EXPECT_EQ(answering.connections(), 1);
    EXPECT_EQ(log.Count(engine::LogType::Error, c.logged), 1u);
}

// Each Content-Length must equal its body's length, such as 7 for "no user". The first two cases
// check the heading and the body line of the log entry, and the third a 200 whose body cannot be
// parsed. The case names become test names, so they must be unique and made of letters, digits or
// underscores.
INSTANTIATE_TEST_SUITE_P(
    Replies, ServerApiStatusTest,
    ::testing::Values(StatusCase{"internalError", "HTTP/1.1 500 Internal Server Error\r\nContent-Length: 4\r\nConnection: close\r\n\r\noops",
                                 "Error on GetRemoteProfile \n "},
                      StatusCase{"notFound", "HTTP/1.1 404 Not Found\r\nContent-Length: 7\r\nConnection: close\r\n\r\nno user",
                                 "\nno user"},
                      StatusCase{"notJson", "HTTP/1.1 200 OK\r\nContent-Length: 9\r\nConnection: close\r\n\r\nnot json!", "parse error"}),
    [](const ::testing::TestParamInfo<StatusCase>& info) { return std::string(info.param.name); });

TEST_F(ServerApiTest, ANonJsonBodyFromTheServerGivesNothing) {
    ExpectLogged("parse error");
    auto created = Await(api.SendCreateProfile(RecordJson::ToText(Profile(0))));
    ASSERT_TRUE(created.has_value());
    servers::Fault fault;
    fault.body = servers::BodyFault::NonJson;
    // Set after the profile exists and under the name of the get operation, so creation is not
    // affected.
    server.faults().set("GetProfile", fault);
    EXPECT_FALSE(Await(api.SendGetProfile(created->id)).has_value());
}

TEST_F(ServerApiTest, AnEmptyDataMemberIsAValidReply) {
    auto created = Await(api.SendCreateProfile(""));
    ASSERT_TRUE(created.has_value());
    auto got = Await(api.SendGetProfile(created->id));
    ASSERT_TRUE(got.has_value());
    // An empty text inside a present result differs from no result at all, which is how failures
    // are reported.
    EXPECT_EQ(got->data, "");
    EXPECT_EQ(got->dataUpdatedAt, base::DateTime());
}

TEST_F(ServerApiTest, AnUnknownUserIsA404AndNothing) {
    ExpectLogged("Error on GetRemoteProfile");
    EXPECT_FALSE(Await(api.SendGetProfile("nobody")).has_value());
}

TEST_F(ServerApiTest, ReportsGoToBothPathsAndBlankSaveDataIsNoData) {
    auto created = Await(api.SendCreateProfile(RecordJson::ToText(Profile(0))));
    ASSERT_TRUE(created.has_value());
    // Sends one report without a user and one with a profile id. Awaiting each before the next
    // fixes their order in the table.
    EXPECT_TRUE(Await(api.SendEmail("", "a@b.c", "hello", "   ")));
    EXPECT_TRUE(Await(api.SendEmail(created->id, "Deserialization Error: LocalLoad", "1.4.0\nstep", "{bad")));
    auto reports = Reports();
    ASSERT_EQ(reports.size(), 2u);
    EXPECT_EQ(reports[0], (std::vector<std::string>{"", "a@b.c", "hello", "editor", "LinuxPlayer",
                                                     engine::SystemInfo::operatingSystem(), "no data"}));
    EXPECT_EQ(reports[1][0], created->id);
    // Text that is not valid JSON is stored unchanged; only blank save data is replaced by "no
    // data".
    EXPECT_EQ(reports[1][6], "{bad");
}

TEST_F(ServerApiTest, AReportThatIsRefusedIsFalse) {
    ExpectLogged("Error on SendEmail");
    servers::Fault fault;
    fault.status = 500;
    server.faults().set("Report", fault);
    EXPECT_FALSE(Await(api.SendEmail("", "a@b.c", "hello", "x")));
}

TEST_F(ServerApiTest, TheServerTimeIsTheExactGmtDateHeaderElseTheDevicesUtcTime) {
    struct Case {
        const char* header;
        bool exact;
    };
    // The second header names the same instant as the first but ends in +0000 instead of GMT, so
    // it must be refused. An empty header stands for a reply with no date line.
    for (const Case& c : {Case{"Tue, 15 Nov 1994 08:12:31 GMT", true}, Case{"Tue, 15 Nov 1994 08:12:31 +0000", false},
                          Case{"", false}, Case{"yesterday", false}}) {
        std::string reply = std::string("HTTP/1.1 200 OK\r\n") + (*c.header ? std::string("date: ") + c.header + "\r\n" : "") +
                            "Content-Length: 0\r\nConnection: close\r\n\r\n";
        testsupport::DroppingServer answering(0, reply);
        auto task = Network::RestHelper::Get(answering.url("/"));
        // The request is bound by reference to the task's result, so the task is a named local
        // that outlives it.
        auto& request = Await(task);
        // The two clock readings bracket GetTime. A fallback has to fall between them, and a 1994
        // date wrongly accepted would not.
        const base::DateTime before = base::DateTime::UtcNow();
        const base::DateTime time = Network::RestHelper::GetTime(*request);
        const base::DateTime after = base::DateTime::UtcNow();
        EXPECT_EQ(time.Kind(), base::DateTimeKind::Utc) << c.header;
        if (c.exact) {
            EXPECT_EQ(time, base::DateTime(1994, 11, 15, 8, 12, 31, base::DateTimeKind::Utc));
        } else {
            EXPECT_TRUE(time >= before && time <= after) << c.header;
        }
    }
}

} // namespace
} // namespace profiletest
