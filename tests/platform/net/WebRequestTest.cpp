/*
 * Exercises WebRequest against a local plain HTTP server, covering methods, bodies, headers,
 * redirects, downloads, failures and cancellation. A request is started with SendWebRequest and
 * makes progress while the test steps frames, until isDone turns true. On the other side the /echo
 * handler copies what arrived into a shared record, which tests read under its mutex once the
 * request is over. The last tests await or poll requests from coroutines, where the lifetime of
 * the coroutine decides that of the request.
 */
#include "NetTest.h"

#include "engine/Component.h"
#include "engine/GameObject.h"
#include "net/WebRequest.h"
#include "static-server/StaticServer.h"
#include "support/TempDir.h"

#include <gtest/gtest.h>

#include <fstream>
#include <mutex>

namespace {

using net::Result;
using net::WebRequest;
using nettest::NetTest;

/// What the server saw of the last request.
struct Seen {
    // Guards the fields below, because httplib runs handlers on its own threads while the test
    // body reads them on another.
    std::mutex mutex;
    std::string method, path, body, contentType, auth;
    std::vector<std::pair<std::string, std::string>> fields;
    std::vector<httplib::MultipartFormData> files;
    int count = 0;
};

// Starts a fresh server for each test, with one recording handler shared by four methods and a few
// fixed routes for special cases.
class WebRequestTest : public NetTest {
protected:
    void SetUp() override {
        NetTest::SetUp();
        auto& s = server.server();
        auto record = [this](const httplib::Request& req, httplib::Response& res) {
            std::lock_guard lock(seen.mutex);
            seen.method = req.method;
            seen.path = req.path;
            seen.body = req.body;
            seen.contentType = req.get_header_value("Content-Type");
            seen.auth = req.get_header_value("Authorization");
            // The record describes one request only, so parts left from an earlier one are dropped
            // first.
            seen.fields.clear();
            seen.files.clear();
            for (auto& [name, part] : req.files) {
                // A part without a file name is a plain form field, and one with a file name is an
                // upload.
                if (part.filename.empty()) seen.fields.emplace_back(name, part.content);
                else seen.files.push_back(part);
            }
            ++seen.count;
            // Sends the custom request header back under another name, so that one request can
            // prove both directions of header transport.
            res.set_header("X-Echo", req.get_header_value("X-Custom"));
            res.set_content("hello " + req.method, "text/plain");
        };
        s.Get("/echo", record);
        s.Post("/echo", record);
        s.Put("/echo", record);
        s.Delete("/echo", record);
        s.Get("/missing", [](const httplib::Request&, httplib::Response& res) {
            res.status = 404;
            res.set_header("talewind-status-code", "17");
            res.set_content("no such thing", "text/plain");
        });
        s.Get("/moved", [](const httplib::Request&, httplib::Response& res) { res.set_redirect("/echo"); });
        s.Get("/big", [](const httplib::Request&, httplib::Response& res) {
            res.set_content(std::string(100000, 'x'), "application/octet-stream");
        });
        // Routes are registered before the server starts, so no request can arrive at a
        // half-filled routing table.
        ASSERT_TRUE(server.Start());
    }

    std::string Url(const std::string& path) { return server.baseUrl() + path; }

    // Steps until the request is done, then once more so that the task's completion is delivered
    // too. The task must complete successfully even when the request failed: failures are reported
    // through result() and error(), not through the task. A failed ASSERT here leaves only this
    // helper, and the calling test goes on.
    void Send(WebRequest& request) {
        auto task = request.SendWebRequest();
        ASSERT_TRUE(StepUntil([&] { return request.isDone(); }));
        Step();
        EXPECT_TRUE(task.IsCompletedSuccessfully());
    }

    staticserver::StaticServer server{nettest::TestServerOptions()};
    Seen seen;
};

TEST_F(WebRequestTest, GetReachesTheServerWithItsHeadersAndReturnsBodyAndHeaders) {
    auto request = WebRequest::Get(Url("/echo"));
    request->SetRequestHeader("X-Custom", "v1");
    request->SetRequestHeader("Authorization", "Bearer abc");
    Send(*request);

    EXPECT_EQ(request->result(), Result::Success);
    EXPECT_EQ(request->responseCode(), 200);
    EXPECT_EQ(request->text(), "hello GET");
    // The server sent "X-Echo", so finding it as "x-echo" shows that header names are matched
    // without regard to case.
    EXPECT_EQ(request->GetResponseHeader("x-echo").value_or(""), "v1");
    // "hello GET" is nine bytes long.
    EXPECT_EQ(request->GetResponseHeader("Content-Length").value_or(""), "9");
    EXPECT_FALSE(request->GetResponseHeader("X-Absent").has_value());
    EXPECT_EQ(request->error(), "");
    EXPECT_FLOAT_EQ(request->downloadProgress(), 1.0f);
    // Taken only after Send has returned. Held during the request, it would block the handler,
    // which needs the same mutex to answer.
    std::lock_guard lock(seen.mutex);
    EXPECT_EQ(seen.method, "GET");
    EXPECT_EQ(seen.auth, "Bearer abc");
}

TEST_F(WebRequestTest, MultipartPostCarriesFieldsAndFilesInOrder) {
    net::MultipartForm form;
    // The explicit length 6 is needed because the data holds a zero byte. Built from the bare
    // literal, the string would stop after the first four bytes and the test would no longer cover
    // binary content.
    form.AddField("data", "{\"a\":1}").AddField("name", "Zoë").AddFile("shot", std::string("\x89PNG\0\1", 6), "a.png", "image/png");
    auto request = WebRequest::Post(Url("/echo"), form);
    request->SetRequestHeader("Authorization", "Bearer t0k");
    Send(*request);

    ASSERT_EQ(request->result(), Result::Success);
    std::lock_guard lock(seen.mutex);
    EXPECT_EQ(seen.method, "POST");
    EXPECT_NE(seen.contentType.find("multipart/form-data; boundary="), std::string::npos);
    ASSERT_EQ(seen.fields.size(), 2u);
    EXPECT_EQ(seen.fields[0], (std::pair<std::string, std::string>("data", "{\"a\":1}")));
    EXPECT_EQ(seen.fields[1], (std::pair<std::string, std::string>("name", "Zoë")));
    ASSERT_EQ(seen.files.size(), 1u);
    EXPECT_EQ(seen.files[0].filename, "a.png");
    EXPECT_EQ(seen.files[0].content_type, "image/png");
    EXPECT_EQ(seen.files[0].content, std::string("\x89PNG\0\1", 6));
    EXPECT_EQ(seen.auth, "Bearer t0k");
}

// A form with no parts must still go out as a POST, with an empty body rather than a lone
// multipart boundary.
TEST_F(WebRequestTest, EmptyFormIsAPostWithoutBody) {
    auto request = WebRequest::Post(Url("/echo"), net::MultipartForm{});
    Send(*request);
    ASSERT_EQ(request->result(), Result::Success);
    std::lock_guard lock(seen.mutex);
    EXPECT_EQ(seen.method, "POST");
    EXPECT_EQ(seen.body, "");
    EXPECT_TRUE(seen.fields.empty());
}

TEST_F(WebRequestTest, MethodsAndRawBodiesAreSentAsGiven) {
    // Pairs a request with what the server should record for it. The unique_ptr makes the type
    // move-only, so the cases are added one by one instead of through an initializer list, which
    // would need copies.
    struct Case {
        std::unique_ptr<WebRequest> request;
        std::string method, body, contentType;
    };
    std::vector<Case> cases;
    cases.push_back({WebRequest::PostJson(Url("/echo"), "{\"k\":true}"), "POST", "{\"k\":true}", "application/json"});
    cases.push_back({WebRequest::Put(Url("/echo"), "raw", "text/plain"), "PUT", "raw", "text/plain"});
    cases.push_back({WebRequest::Delete(Url("/echo")), "DELETE", "", ""});
    for (auto& c : cases) {
        Send(*c.request);
        EXPECT_EQ(c.request->result(), Result::Success) << c.method;
        EXPECT_EQ(c.request->text(), "hello " + c.method);
        // The lock ends with each pass of the loop, so the handler can take the mutex for the next
        // request.
        std::lock_guard lock(seen.mutex);
        EXPECT_EQ(seen.method, c.method);
        EXPECT_EQ(seen.body, c.body);
        EXPECT_EQ(seen.contentType, c.contentType);
    }
}

// Nothing listens on the chosen port, so no response exists: the code stays 0 and error() has to
// explain the failure.
TEST_F(WebRequestTest, RefusedConnectionIsAConnectionErrorWithoutResponse) {
    auto request = WebRequest::Get("http://127.0.0.1:" + std::to_string(nettest::UnusedPort()) + "/x");
    Send(*request);
    EXPECT_EQ(request->result(), Result::ConnectionError);
    EXPECT_EQ(request->responseCode(), 0);
    EXPECT_FALSE(request->error().empty());
}

// An HTTP error status is a complete response. It is told apart from a connection error by its
// result, and the body and headers stay readable.
TEST_F(WebRequestTest, NotFoundIsAProtocolErrorWithItsBodyAndHeaders) {
    auto request = WebRequest::Get(Url("/missing"));
    Send(*request);
    EXPECT_EQ(request->result(), Result::ProtocolError);
    EXPECT_EQ(request->responseCode(), 404);
    EXPECT_EQ(request->error(), "HTTP/1.1 404 Not Found");
    EXPECT_EQ(request->text(), "no such thing");
    EXPECT_EQ(request->GetResponseHeader("talewind-status-code").value_or(""), "17");
}

TEST_F(WebRequestTest, RedirectsAreFollowedAndOnlyTheLastResponseCounts) {
    auto request = WebRequest::Get(Url("/moved"));
    Send(*request);
    EXPECT_EQ(request->result(), Result::Success);
    EXPECT_EQ(request->text(), "hello GET");
    // Location was set by /moved alone. Its absence shows that headers of the intermediate
    // response don't leak into the final one.
    EXPECT_FALSE(request->GetResponseHeader("Location").has_value());
}

// httplib answers HEAD through the Get route, so the length of the 100000-byte body is announced
// while no body is sent.
TEST_F(WebRequestTest, HeadGivesTheLengthWithoutBody) {
    auto request = WebRequest::Head(Url("/big"));
    Send(*request);
    EXPECT_EQ(request->result(), Result::Success);
    EXPECT_EQ(request->GetResponseHeader("Content-Length").value_or(""), "100000");
    EXPECT_EQ(request->data().size(), 0u);
}

TEST_F(WebRequestTest, DownloadToFileWritesTheBody) {
    testsupport::TempDir dir;
    auto request = WebRequest::Get(Url("/big"));
    request->SetDownloadFile(dir / "big.bin");
    Send(*request);
    EXPECT_EQ(request->result(), Result::Success) << request->error();
    EXPECT_EQ(request->downloadedBytes(), 100000u);
    EXPECT_EQ(request->expectedContentLength(), 100000);
    EXPECT_EQ(std::filesystem::file_size(dir / "big.bin"), 100000u);
    // With a download file set, the bytes go to disk and are not kept in memory as well.
    EXPECT_TRUE(request->data().empty());
}

TEST_F(WebRequestTest, UnwritableDownloadFileIsADataProcessingError) {
    testsupport::TempDir dir;
    auto request = WebRequest::Get(Url("/big"));
    // The parent folder doesn't exist, so the file can't be created. The server itself answers
    // normally, which is why this is neither a connection nor a protocol error.
    request->SetDownloadFile(dir / "no-such-folder" / "big.bin");
    Send(*request);
    EXPECT_EQ(request->result(), Result::DataProcessingError) << request->error();
    EXPECT_NE(request->error().find("big.bin"), std::string::npos);
}

TEST_F(WebRequestTest, AbortEndsTheRequestAsAConnectionError) {
    auto request = WebRequest::Get(Url("/big"));
    auto task = request->SendWebRequest();
    request->Abort();
    // Abort takes effect at once, without a frame step. Only the task that awaits the request
    // needs the Step below to complete.
    EXPECT_TRUE(request->isDone());
    EXPECT_EQ(request->result(), Result::ConnectionError);
    EXPECT_EQ(request->error(), "Request aborted");
    Step();
    EXPECT_TRUE(task.IsCompletedSuccessfully());
}

// Unlike Abort, which lets the task complete normally, destroying the request cancels the task,
// since no request is left to read a result from.
TEST_F(WebRequestTest, DestroyingARequestInFlightCancelsItsAwaiters) {
    auto request = WebRequest::Get(Url("/big"));
    auto task = request->SendWebRequest();
    request.reset();
    Step(3);
    EXPECT_TRUE(task.IsCanceled());
}

// A request object is good for one send, even after the first has finished.
TEST_F(WebRequestTest, SendingTwiceIsRefused) {
    auto request = WebRequest::Get(Url("/echo"));
    Send(*request);
    EXPECT_THROW(request->SendWebRequest(), std::logic_error);
}

// The url is taken by value so that the coroutine frame owns it: the caller passes a temporary
// that is gone by the time the coroutine resumes. out is only borrowed and must outlive the task.
engine::Task<void> FetchTwice(std::string url, std::vector<std::string>* out) {
    for (int i = 0; i < 2; ++i) {
        WebRequest request(url);
        co_await request.SendWebRequest();
        out->push_back(request.text());
    }
}

TEST_F(WebRequestTest, ATaskAwaitsRequestsOneAfterAnother) {
    std::vector<std::string> bodies;
    auto task = FetchTwice(Url("/echo"), &bodies);
    ASSERT_TRUE(StepUntil([&] { return task.IsCompleted(); }));
    EXPECT_EQ(bodies, (std::vector<std::string>{"hello GET", "hello GET"}));
}

// Polls its request once per frame instead of awaiting it. url and body must be set before Start
// runs, because Run uses both without a check.
struct Downloader : engine::Component {
    std::string url;
    std::string* body = nullptr;
    void Start() override { StartCoroutine(Run()); }
    engine::Task<void> Run() {
        // The request is owned by the coroutine frame, so destroying the frame destroys the
        // request with it.
        auto request = WebRequest::Get(url);
        request->SendWebRequest();
        while (!request->isDone()) co_await engine::NextFrame(); // a frame-stepped routine
        *body = request->text();
    }
};

TEST_F(WebRequestTest, AFrameSteppedRoutinePollsUntilDone) {
    std::string body;
    auto* go = engine::GameObject::Create("downloader");
    auto* d = go->AddComponent<Downloader>();
    // Set after AddComponent, so the test relies on Start running in a later step and not inside
    // AddComponent.
    d->url = Url("/echo");
    d->body = &body;
    ASSERT_TRUE(StepUntil([&] { return !body.empty(); }));
    EXPECT_EQ(body, "hello GET");
}

TEST_F(WebRequestTest, ARoutineStoppedWithItsComponentAbortsItsRequest) {
    std::string body;
    auto* go = engine::GameObject::Create("downloader");
    auto* d = go->AddComponent<Downloader>();
    d->url = Url("/big");
    d->body = &body;
    Step();
    engine::Object::Destroy(go);
    // Several frames pass so that a routine that wrongly survived its component would have time to
    // write to body.
    Step(5);
    EXPECT_TRUE(body.empty());
}

} // namespace
