// The client's transport through the frame loop: resends after network errors, statuses, unreadable replies,
// concurrent requests and a component that goes away while its request is out.
#include "GameServerClientTest.h"

#include "engine/GameObject.h"
#include "engine/Object.h"
#include "net/CurlMulti.h"

namespace profiletest {
namespace {

using SC = ServerController;

// Logs in once per test and keeps the token for the calls to the controller. The login itself
// reaches the server before the test body starts, so tests here count requests by path instead of
// taking the whole list.
class ServerTransportTest : public GameServerClientTest {
protected:
    void SetUp() override {
        GameServerClientTest::SetUp();
        _token = Login();
    }
    // Adds 0 or 1 for each request by comparing its whole target. A query string or a trailing
    // slash would make a request go uncounted, so pass the path exactly as it is sent, such as
    // "user/crystals".
    size_t SeenAt(const std::string& path) {
        size_t n = 0;
        for (const auto& request : Seen()) n += request.target == "/api/v2/" + path;
        return n;
    }
    std::string _token;
};

// Both cases end with three sends on the wire. With two drops the third send is answered and the
// call yields 100; with three drops no send is left and the error callback gets the result.
TEST_F(ServerTransportTest, NetworkErrorsAreSentAgainUpToThreeSendsOnTheWire) {
    struct Case {
        int drops;
        bool completes;
    };
    for (Case c : {Case{2, true}, Case{3, false}}) {
        SCOPED_TRACE(c.drops);
        // A kept connection from an earlier request: libcurl's own resend over it is one of the three.
        Value<int32_t>([&](auto ok, auto fail) { _controller->Crystals(_token, ok, fail); });
        // Takes the warm-up request out of the record, so the count of 3 below covers only the
        // call that meets the fault.
        ClearSeen();
        SetFault("Crystals", servers::Fault{.drop = c.drops});
        Outcome<int32_t> outcome;
        _controller->Crystals(_token, outcome.OnValue(), outcome.OnError());
        Wait(outcome);
        EXPECT_EQ(SeenAt("user/crystals"), 3u);
        if (c.completes) {
            EXPECT_EQ(outcome.value, 100);
        } else {
            // Stops here when there is no error, because the lines below dereference it.
            ASSERT_TRUE(outcome.error);
            // No HTTP reply ever came, so code and status are both 0 and there is no text from the
            // server. Only the message says what went wrong.
            EXPECT_EQ(outcome.error->Code(), 0);
            EXPECT_EQ(outcome.error->Status(), 0);
            EXPECT_FALSE(outcome.error->Text());
            EXPECT_FALSE(outcome.error->Message().empty());
        }
    }
}

TEST_F(ServerTransportTest, AResentPostCarriesTheSameFormAndIsStoredOnce) {
    // Two drops make the client build or reuse its form for three sends, which gives three
    // recorded forms to compare.
    SetFault("QuestsSave", servers::Fault{.drop = 2});
    Complete([&](auto ok, auto fail) { _controller->QuestsSave(_token, {}, Talewind::Version(2, 0), ok, fail); });
    auto seen = Seen();
    std::vector<std::vector<std::pair<std::string, std::string>>> forms;
    for (const auto& request : seen) {
        if (request.target == "/api/v2/user/quests") forms.push_back(request.fields);
    }
    // Must stay fatal: forms[1] and forms[2] are read right after it.
    ASSERT_EQ(forms.size(), 3u);
    EXPECT_EQ(forms[0], forms[1]);
    EXPECT_EQ(forms[0], forms[2]);
    EXPECT_EQ(forms[0].back(), (std::pair<std::string, std::string>{"version", "2.0"}));
}

TEST_F(ServerTransportTest, AnErrorStatusIsSentOnceAndCarriesTheServersStatusHeaders) {
    struct Case {
        std::string codeHeader;
        int32_t status;
    };
    // The header's text is read as a number: "17" gives 17, while a word or an empty header falls
    // back to 0 without hiding the HTTP code 404 or the text.
    for (const Case& c : {Case{"17", 17}, Case{"busy-ish", 0}, Case{"", 0}}) {
        SCOPED_TRACE(c.codeHeader);
        ClearSeen();
        // The fault is used up by one request. If the client sent again after a 404, the second
        // request would get past it and SeenAt would return 2.
        SetFault("Book", servers::Fault{.status = 404, .statusCodeText = c.codeHeader, .statusText = "busy", .times = 1});
        RequestError error = Error<Talewind::Game::SaveBook>(
            [&](auto ok, auto fail) { _controller->Book(_token, SC::BookItem::Of("b1"), ok, fail); });
        EXPECT_EQ(SeenAt("user/game/books/b1"), 1u);
        EXPECT_EQ(error.Code(), 404);
        EXPECT_EQ(error.Status(), c.status);
        EXPECT_EQ(error.Text(), "busy");
        EXPECT_EQ(error.Method(), "GET");
        EXPECT_EQ(error.Url(), _server->baseUrl() + "user/game/books/b1");
        EXPECT_TRUE(error.Body().empty());
        EXPECT_EQ(error.Headers().at("Authorization"), "Bearer " + _token);
    }
}

TEST_F(ServerTransportTest, AReplyThatDoesNotReadIsAClientErrorNamingTheBody) {
    // Each body arrives with HTTP 200 but does not give an int32_t: plain text, nothing at all, an
    // object cut short, a string in place of a number, a number out of range (3000000000 is above
    // 2147483647), an array and null. The large number has to fail and not wrap round.
    const std::vector<std::string> bodies = {
        "oops", "", R"({"crystals": 1)", R"({"crystals": "many"})", R"({"crystals": 3000000000})", "[1, 2]", "null",
    };
    for (const std::string& body : bodies) {
        SCOPED_TRACE(body);
        SetFault("Crystals", servers::Fault{.body = servers::BodyFault::Text, .bodyText = body, .times = 1});
        RequestError error = Error<int32_t>([&](auto ok, auto fail) { _controller->Crystals(_token, ok, fail); });
        EXPECT_EQ(error.Code(), 200);
        EXPECT_EQ(error.Message(), "Client Error");
        EXPECT_EQ(error.Text(), "Can't deserialize " + body);
        // Unlike an error from an HTTP status, this one carries no method or headers, only the
        // code, the URL and the body inside its text.
        EXPECT_EQ(error.Status(), 0);
        EXPECT_EQ(error.Method(), "");
        EXPECT_TRUE(error.Headers().empty());
        EXPECT_EQ(error.Url(), _server->baseUrl() + "user/crystals");
    }
}

TEST_F(ServerTransportTest, AnEmptyObjectIsARecordOfDefaults) {
    // SetUp has already logged in with a normal reply, so the Login fault waits for the explicit
    // call at the end of the test.
    for (const char* endpoint : {"Crystals", "CheckShowAd", "GetSocials", "Books", "Login"}) {
        SetFault(endpoint, servers::Fault{.body = servers::BodyFault::EmptyObject, .times = 1});
    }
    EXPECT_EQ(Value<int32_t>([&](auto ok, auto fail) { _controller->Crystals(_token, ok, fail); }), 0);
    // The default here is true: a reply that leaves the flag out means the ad is shown.
    EXPECT_TRUE(Value<bool>([&](auto ok, auto fail) { _controller->CheckShowAd(_token, ok, fail); }));
    EXPECT_TRUE(Value<std::vector<SC::SocialItemInfo>>([&](auto ok, auto fail) {
                    _controller->GetSocials(_token, ok, fail);
                }).empty());
    auto books = Value<SC::AvailableBooksInfo>([&](auto ok, auto fail) { _controller->Books(_token, ok, fail); });
    EXPECT_TRUE(books.books.empty());
    EXPECT_EQ(books.lastOpenBook.id, "");
    EXPECT_EQ(Value<std::string>([&](auto ok, auto fail) { _controller->Login("p", "GooglePlayGames", "d", "", ok, fail); }),
              "");
}

// The body lacks its closing quote and brace, so it cannot be parsed. Other endpoints quote the
// bad body in the error; for a login that would put the token there, so the text ends in the
// body's length, 28, and the log must not hold the token either.
TEST_F(ServerTransportTest, AnUnreadableLoginReplyIsNamedByItsLengthOnly) {
    const std::string body = R"({"token": "secret-token-1234)";
    SetFault("Login", servers::Fault{.body = servers::BodyFault::Text, .bodyText = body, .times = 1});
    RequestError error = Error<std::string>(
        [&](auto ok, auto fail) { _controller->Login("player-2", "GooglePlayGames", "d", "", ok, fail); });
    EXPECT_EQ(error.Text(), "Can't deserialize " + std::to_string(body.size()));
    EXPECT_FALSE(log.Contains("secret-token"));
}

TEST_F(ServerTransportTest, FramesRunOnDuringASlowReplyAndCallbacksComeInFinishOrder) {
    // Crystals is sent first but held back for 400 ms, so Tickets, sent second, has to finish
    // first. Callbacks run when their reply is in, not in the order of the calls.
    SetFault("Crystals", servers::Fault{.delayMs = 400, .times = 1});
    std::vector<std::string> order;
    _controller->Crystals(
        _token, [&](int32_t) { order.push_back("crystals"); }, nullptr);
    _controller->Tickets(
        _token, [&](int32_t) { order.push_back("tickets"); }, nullptr);
    int frames = 0;
    ASSERT_TRUE(StepUntil([&] {
        // The condition is evaluated again as the loop steps, so this counter stands for frames.
        // More than 10 of them shows that waiting for the slow reply does not block the loop.
        ++frames;
        return order.size() == 2;
    }));
    EXPECT_EQ(order, (std::vector<std::string>{"tickets", "crystals"}));
    EXPECT_GT(frames, 10);
}

TEST_F(ServerTransportTest, AComponentDestroyedDuringTheSecondSendCallsNoCallback) {
    // The first send is dropped and the second is held for 300 ms, which leaves time to destroy
    // the component while that second request is still out.
    SetFault("Crystals", servers::Fault{.drop = 1, .delayMs = 300, .times = 1});
    int calls = 0;
    _controller->Crystals(
        _token, [&](int32_t) { ++calls; }, [&](const RequestError&) { ++calls; });
    // Waits until the server has the second send. Destroying earlier would test the wait between
    // sends instead of an open request.
    ASSERT_TRUE(StepUntil([&] { return SeenAt("user/crystals") == 2; }));
    engine::Object::Destroy(_controller->gameObject());
    // The pointer must not be used once its object is destroyed.
    _controller = nullptr;
    // The delayed reply arrives and is dropped.
    ASSERT_TRUE(StepUntil([] { return net::CurlMulti::activeCount() == 0; }));
    // A few more frames give a late callback or a third send the chance to show up before the
    // counts are checked.
    Step(5);
    EXPECT_EQ(calls, 0);
    EXPECT_EQ(SeenAt("user/crystals"), 2u);
}

TEST_F(ServerTransportTest, AControllerWithoutConfigurationRefusesToWake) {
    ExpectLogged("config not set");
    auto* object = engine::GameObject::Create("Unset");
    // The object is inactive while the component is added, so the component wakes only at
    // SetActive(true), after the expected log has been announced.
    object->SetActive(false);
    object->AddComponent<SC>();
    object->SetActive(true);
    EXPECT_EQ(log.Count(engine::LogType::Exception, "Unset:  config not set"), 1u);
}

} // namespace
} // namespace profiletest
