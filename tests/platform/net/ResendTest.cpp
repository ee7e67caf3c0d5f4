/*
 * Sends requests through net::SendWithResend against a server that drops a chosen number of
 * connections before it replies, and compares the final result with the number of connections the
 * server saw. A small coroutine hands the finished request back to the test, which steps frames
 * until it is done. The escaping of URL components is checked separately, without engine or
 * server.
 */
#include "NetTest.h"

#include "net/Resend.h"
#include "support/DroppingServer.h"

#include <gtest/gtest.h>

namespace {

using net::Result;
using net::WebRequest;
using testsupport::DroppingServer;

const std::string kOk = testsupport::HttpReply("200 OK", "ok");
const std::string kNotFound = testsupport::HttpReply("404 Not Found", "");

// Stores the result through a pointer, so `last` has to outlive the task. Run declares it before
// the task for that reason.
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
    // With 3 attempts, 2 drops leave one send for the reply, and 3 drops use up all of them.
    std::vector<Case> cases = {
        {2, kOk, 3, Result::Success},                // two network errors, the third send answers
        {3, kOk, 3, Result::ConnectionError},        // three network errors: the third is reported
        {0, kNotFound, 1, Result::ProtocolError},    // an HTTP error is never sent again
    };
    for (auto& c : cases) {
        DroppingServer server(c.drops, c.reply);
        auto request = WebRequest::Get(server.url("/x"));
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
    // Escaping works on UTF-8 bytes: the last letter is two bytes, C3 and AB, and each gets its
    // own percent code.
    EXPECT_EQ(net::EscapeUrlComponent("Zoë"), "Zo%C3%AB");
}

} // namespace
