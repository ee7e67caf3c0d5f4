/*
 * Checks which files a static file server hands out when the served folder contains symbolic
 * links. SetUp() fills one temporary folder to serve and a second one outside it, links them
 * together and starts the server under /files/. The first test asks for each path with GET and
 * HEAD and compares the reply with a table. The second replaces that server with one mounted at
 * the root and adds a route before starting it.
 */
#include "static-server/StaticServer.h"
#include "support/TempDir.h"

#include <gtest/gtest.h>

#include <filesystem>
#include <fstream>

namespace {

namespace fs = std::filesystem;

void WriteFile(const fs::path& path, const std::string& text) {
    fs::create_directories(path.parent_path());
    // The temporary stream is flushed and closed at the end of this statement, so the file is
    // complete before the server can read it.
    std::ofstream(path, std::ios::binary) << text;
}

// A served folder with links that stay inside it and links that lead out of it.
class StaticServerTest : public ::testing::Test {
protected:
    void SetUp() override {
        WriteFile(root / "hello.txt", "hello");
        WriteFile(root / "sub" / "inner.txt", "inner");
        WriteFile(root / "sub" / "index.html", "index");
        WriteFile(outside / "secret.txt", "secret");
        // Gives /files/away/ an index page to find, so a 404 there shows that the link was refused
        // and not merely that nothing was there.
        WriteFile(outside / "index.html", "outside index");
        fs::create_symlink("/etc/passwd", root / "passwd");
        fs::create_directory_symlink(outside.path(), root / "away");
        fs::create_symlink(outside / "secret.txt", root / "sub" / "secret.txt");
        // A relative target is resolved from the link's own folder: ../hello.txt seen from sub is
        // hello.txt in the root, so this link stays inside.
        fs::create_symlink("../hello.txt", root / "sub" / "hello-link.txt");
        fs::create_directory_symlink("sub", root / "sub-link");
        server.emplace(staticserver::StaticServer::Options{.root = root.path(), .mountPoint = "/files/", .keepAliveSeconds = 0});
        ASSERT_TRUE(server->Start());
    }

    // The folders are declared before the server, so they are destroyed after it.
    testsupport::TempDir root;
    testsupport::TempDir outside;
    std::optional<staticserver::StaticServer> server;
};

TEST_F(StaticServerTest, ServesOnlyFilesWhoseRealPathLiesInsideTheFolder) {
    struct Case {
        std::string path;
        int status;
        std::string body;
    };
    // Refused paths must look just like missing.txt: status 404 and an empty body. The path with
    // %61, an encoded "a", names the "away" link again, so encoding must not get round the check.
    const Case cases[] = {
        {"/files/hello.txt", 200, "hello"},
        {"/files/sub/", 200, "index"},
        {"/files/sub/hello-link.txt", 200, "hello"},
        {"/files/sub-link/inner.txt", 200, "inner"},
        {"/files/sub-link/", 200, "index"},
        {"/files/passwd", 404, ""},
        {"/files/away/secret.txt", 404, ""},
        {"/files/away/", 404, ""},
        {"/files/sub/secret.txt", 404, ""},
        {"/files/sub-link/secret.txt", 404, ""},
        {"/files/%61way/secret.txt", 404, ""},
        {"/files/missing.txt", 404, ""},
    };
    httplib::Client client(server->baseUrl());
    for (const Case& c : cases) {
        for (bool head : {false, true}) {
            auto res = head ? client.Head(c.path.c_str()) : client.Get(c.path.c_str());
            // A request without any reply gives an empty result, which must not be dereferenced
            // below.
            ASSERT_TRUE(res) << c.path;
            EXPECT_EQ(res->status, c.status) << (head ? "HEAD " : "GET ") << c.path;
            if (!head) {
                EXPECT_EQ(res->body, c.body) << c.path;
            }
        }
    }
}

TEST_F(StaticServerTest, AddedRoutesBesideTheFolderStillAnswer) {
    server->Stop();
    server.reset();
    // Mounted at "/", the folder covers every path, including /route. No such file exists in it,
    // so the reply can only come from the handler.
    server.emplace(staticserver::StaticServer::Options{.root = root.path(), .mountPoint = "/", .keepAliveSeconds = 0});
    server->server().Get("/route", [](const httplib::Request&, httplib::Response& res) { res.set_content("route", "text/plain"); });
    ASSERT_TRUE(server->Start());
    httplib::Client client(server->baseUrl());
    auto route = client.Get("/route");
    ASSERT_TRUE(route);
    EXPECT_EQ(route->body, "route");
    auto file = client.Get("/hello.txt");
    ASSERT_TRUE(file);
    EXPECT_EQ(file->body, "hello");
    // The link out of the folder must stay refused under the other mount point too.
    auto passwd = client.Get("/passwd");
    ASSERT_TRUE(passwd);
    EXPECT_EQ(passwd->status, 404);
}

} // namespace
