/*
 * Runs the blocking, routine and awaitable web calls against a local HTTP server. The route
 * handlers store what arrived in fixture fields, and the tests compare those with what was sent.
 * The blocking calls return their text directly, while the other two kinds make progress as the
 * engine is stepped, so their tests pump it through StepUntil before looking at a result.
 */
#include "foundation/utilities/Web.h"

#include "engine/Application.h"
#include "static-server/StaticServer.h"
#include "support/EngineTest.h"

#include <chrono>
#include <thread>

namespace foundation_tests {
namespace {

using namespace Nimbrel::Utilities;

class WebTest : public testsupport::EngineTest {
protected:
    // The handlers capture this and write to its fields. Routes are registered before Start, and
    // the base address is read after it.
    void SetUp() override {
        EngineTest::SetUp();
        staticserver::StaticServer::Options options;
        options.keepAliveSeconds = 0;
        server = std::make_unique<staticserver::StaticServer>(options);
        auto& s = server->server();
        s.Get("/csv", [this](const httplib::Request& req, httplib::Response& res) {
            lastContentType = req.get_header_value("Content-Type");
            lastAuthorization = req.get_header_value("Authorization");
            res.set_content("name,текст\n", "text/csv");
        });
        s.Get("/created", [](const httplib::Request&, httplib::Response& res) {
            res.status = 201;
            res.set_content("made", "text/plain");
        });
        s.Post("/echo", [this](const httplib::Request& req, httplib::Response& res) {
            lastBody = req.body;
            lastHadBody = req.has_header("Content-Length") && req.get_header_value("Content-Length") != "0";
            res.set_content("<ok n=\"" + std::to_string(req.body.size()) + "\"/>", "text/xml");
        });
        ASSERT_TRUE(server->Start());
        base = server->baseUrl();
    }
    void TearDown() override {
        // The server goes first, so no handler is left to write to the fixture while the engine is
        // torn down.
        server.reset();
        EngineTest::TearDown();
    }
    // Steps the engine by a sixtieth of a second per round until the condition holds. The one
    // millisecond sleep leaves the server time to answer. After 30 seconds of real time it returns
    // false, so a stuck request fails the test instead of hanging it.
    bool StepUntil(const std::function<bool()>& done) {
        auto giveUp = std::chrono::steady_clock::now() + std::chrono::seconds(30);
        while (!done()) {
            if (std::chrono::steady_clock::now() > giveUp) return false;
            engine::Application::Step(1.0 / 60.0);
            std::this_thread::sleep_for(std::chrono::milliseconds(1));
        }
        return true;
    }
    std::unique_ptr<staticserver::StaticServer> server;
    std::string base, lastContentType, lastAuthorization, lastBody;
    // Starts as true, so a later false shows that the handler ran and saw no body.
    bool lastHadBody = true;
};

TEST_F(WebTest, BlockingGetReturnsTheBodyOrEmptyTextWithAWarning) {
    EXPECT_EQ(Utils::SendGetRequest(base + "/csv", {{"Authorization", "Bearer t"}}, "text/csv"), "name,текст\n");
    EXPECT_EQ(lastContentType, "text/csv");
    EXPECT_EQ(lastAuthorization, "Bearer t");
    EXPECT_EQ(log.Count(engine::LogType::Warning), 0u);

    EXPECT_EQ(Utils::SendGetRequest(base + "/none", "text/csv"), "");
    EXPECT_EQ(log.Count(engine::LogType::Warning, base + "/none: "), 1u);
    // A 201 is a success code in HTTP, yet the blocking call treats it like a failure: the body
    // "made" is dropped, and the warning carries the status text.
    EXPECT_EQ(Utils::SendGetRequest(base + "/created", "text/plain"), "");
    EXPECT_EQ(log.Count(engine::LogType::Warning, base + "/created: Created"), 1u);
    // A malformed address is the caller's error, so it throws instead of giving empty text with a
    // warning.
    EXPECT_THROW(Utils::SendGetRequest("not an address", "text/csv"), std::invalid_argument);
}

TEST_F(WebTest, BlockingPostSendsTheText) {
    // The reply counts the bytes that reached the server, and {"a":1} has seven.
    EXPECT_EQ(Utils::SendPostRequest(base + "/echo", "{\"a\":1}", "application/json"), "<ok n=\"7\"/>");
    EXPECT_EQ(lastBody, "{\"a\":1}");
}

TEST_F(WebTest, RoutineDownloadsAndPostsWithoutBodyWhenDataIsEmpty) {
    std::string text;
    auto get = Utils::LoadWWW(base + "/csv", [&](const std::string& t) { text = t; });
    ASSERT_TRUE(StepUntil([&] { return get.IsCompleted(); }));
    EXPECT_EQ(text, "name,текст\n");

    Utils::WebData post;
    post.Method = "POST";
    std::string n;
    // The parameter type of the completion selects what is delivered: text in the call above, a
    // parsed document here.
    auto xml = Utils::LoadWWW(base + "/echo", post, [&](Utils::XmlDocument& doc) { n = doc.child("ok").attribute("n").value(); });
    ASSERT_TRUE(StepUntil([&] { return xml.IsCompleted(); }));
    // The post data was left empty, so the server counts zero bytes and finds no content length
    // other than 0.
    EXPECT_EQ(n, "0");
    EXPECT_FALSE(lastHadBody);
}

TEST_F(WebTest, FailedRoutineRaisesAndSkipsTheCompletion) {
    bool called = false;
    std::string url = base + "/none";
    auto task = Utils::LoadWWW(url, [&](const std::string&) { called = true; });
    ASSERT_TRUE(StepUntil([&] { return task.IsCompleted(); }));
    EXPECT_FALSE(called);
    try {
        // The error is kept in the task and comes out when the result is asked for; stepping the
        // engine above does not throw it.
        task.Result();
        FAIL() << "nothing raised";
    } catch (const std::runtime_error& e) {
        // Searching backwards from position 0 can match at the start alone, so this tests for a
        // prefix and leaves the reason after it open.
        EXPECT_EQ(std::string(e.what()).rfind("Can't load " + url + " b/c ", 0), 0u) << e.what();
    }
}

TEST_F(WebTest, AwaitableRequestCompletesWhateverTheStatus) {
    auto task = Utils::WebRequest("POST", base + "/echo", "{}", {{"X-Test", "1"}});
    ASSERT_TRUE(StepUntil([&] { return task.IsCompleted(); }));
    EXPECT_EQ(task.Result()->responseCode(), 200);
    EXPECT_EQ(lastBody, "{}");
    auto missing = Utils::WebRequest("GET", base + "/none", "", {});
    ASSERT_TRUE(StepUntil([&] { return missing.IsCompleted(); }));
    // Unlike the routine, the awaitable form does not treat a 404 as an error: the task completes
    // and the caller has to check the code.
    EXPECT_EQ(missing.Result()->responseCode(), 404);
}

} // namespace
} // namespace foundation_tests
