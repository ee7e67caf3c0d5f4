/*
 * Sends requests with the blocking client, without engine or frames, and checks a success, an HTTP
 * error and a refused connection.
 */
#include "NetTest.h"

#include "net/SyncClient.h"
#include "static-server/StaticServer.h"

#include <gtest/gtest.h>

namespace {

TEST(SyncClientTest, SendsBlockingAndReportsLikeTheFrameLoop) {
    staticserver::StaticServer server{nettest::TestServerOptions()};
    server.server().Get("/csv", [](const httplib::Request& req, httplib::Response& res) {
        // Echoes the Accept header, so the body also proves that it was sent. The literal is split
        // because the "a" would otherwise be read as part of the hex escape. The expected text
        // lacks the leading byte order mark.
        res.set_content("\xEF\xBB\xBF" "a,b\n" + req.get_header_value("Accept"), "text/csv");
    });
    ASSERT_TRUE(server.Start());

    net::WebRequest ok(server.baseUrl() + "/csv");
    ok.SetRequestHeader("Accept", "text/csv");
    net::SyncClient::Send(ok);
    EXPECT_TRUE(ok.isDone());
    EXPECT_EQ(ok.result(), net::Result::Success);
    EXPECT_EQ(ok.text(), "a,b\ntext/csv");

    net::WebRequest missing(server.baseUrl() + "/none");
    net::SyncClient::Send(missing);
    EXPECT_EQ(missing.result(), net::Result::ProtocolError);
    EXPECT_EQ(missing.responseCode(), 404);

    net::WebRequest refused("http://127.0.0.1:" + std::to_string(nettest::UnusedPort()) + "/");
    net::SyncClient::Send(refused);
    EXPECT_EQ(refused.result(), net::Result::ConnectionError);
}

} // namespace
