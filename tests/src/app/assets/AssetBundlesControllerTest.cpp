/*
 * Tests AssetBundlesController over real local connections, then the certificate handler used for
 * the profile server. A DroppingServer breaks a set number of connections before it answers, which
 * makes the number of attempts countable; ContentServer supplies real bundles and a TLS server
 * supplies the certificates. The helpers Size, Download and LoadName turn callback requests into
 * plain results by pumping frames until something is reported. The extra CA, the pinned key and
 * idle connections are reached through static calls and outlive a test, so the teardowns reset
 * them.
 */
#include "app/assets/AcceptAllCertificatesSignedWithASpecificKeyPublicKey.h"
#include "app/assets/AssetBundlesController.h"

#include "ContentServer.h"
#include "support/DroppingServer.h"
#include "net/CertificateKey.h"
#include "net/TrustStore.h"
#include "net/TestCertificates.h"
#include "support/EngineTest.h"

#include <gtest/gtest.h>

#include <fstream>
#include <optional>

namespace {

using Talewind::AssetBundlesController;

// Reads in binary so the bundle's bytes arrive unchanged. A file that can't be opened gives an
// empty string, not an error.
std::string ReadFile(const std::filesystem::path& path) {
    std::ifstream in(path, std::ios::binary);
    return {std::istreambuf_iterator<char>(in), std::istreambuf_iterator<char>()};
}

/// What one request reported.
struct Outcome {
    // Optional because 0 is a valid answer: a reply without Content-Length reports it.
    std::optional<int64_t> size;
    bool completed = false;
    // The code is 0 when no HTTP response was obtained, otherwise the HTTP status, which can be
    // 200 when the body turns out to be unusable.
    std::optional<std::pair<int64_t, std::string>> error;
    std::vector<float> progress;
    // Progress is left out on purpose of the condition: it may arrive many times before the
    // request ends.
    bool done() const { return size || completed || error; }
};

class AssetBundlesControllerTest : public testsupport::EngineTest {
protected:
    void SetUp() override {
        EngineTest::SetUp();
        controller = engine::GameObject::Create("Bundles")->AddComponent<AssetBundlesController>();
    }
    void TearDown() override {
        EngineTest::TearDown();
        // A kept-alive TLS connection needs no new handshake, so one left open could carry the
        // trust of this test's CA into the next test.
        net::CurlMulti::CloseIdleConnections();
        net::TrustStore::ClearExtraCa();
    }

    Outcome Size(const std::string& url) {
        Outcome outcome;
        controller->GetAssetSize(url, [&](int64_t size) { outcome.size = size; },
                                 [&](int64_t code, const std::string& text) { outcome.error = {code, text}; });
        // EXPECT is used in these helpers because the ASSERT macros return without a value and so
        // only work in void functions.
        EXPECT_TRUE(apptest::StepUntil([&] { return outcome.done(); }));
        return outcome;
    }
    Outcome Download(const std::string& url) {
        Outcome outcome;
        controller->DownloadAsset(url, [&](float p) { outcome.progress.push_back(p); }, [&] { outcome.completed = true; },
                                  [&](int64_t code, const std::string& text) { outcome.error = {code, text}; });
        EXPECT_TRUE(apptest::StepUntil([&] { return outcome.done(); }));
        return outcome;
    }
    /// Loads a template; its object's name, or the error text.
    std::string LoadName(const std::string& name) {
        // Empty stands for no answer yet. Errors get the prefix "error: ", so they can't be
        // mistaken for an object's name.
        std::string result;
        controller->LoadAsset<engine::GameObject>(name, [&](engine::GameObject* asset) { result = asset->name; },
                                                  [&](const std::string& text) { result = "error: " + text; });
        EXPECT_TRUE(apptest::StepUntil([&] { return !result.empty(); }));
        return result;
    }

    engine::ObjectRef<AssetBundlesController> controller;
};

TEST_F(AssetBundlesControllerTest, NetworkErrorsAreSentAgainUpToThreeAttemptsAndResponsesNever) {
    const std::string bundle = "not needed for a size";
    struct Case {
        const char* what;
        int drops;
        std::string reply;
        int attempts;
        std::optional<int64_t> size;
        int64_t errorCode;
    };
    // Attempts are drops + 1 with a limit of 3. With 2 drops the third connection is answered and
    // the size is 1234; with 3 drops every attempt is used up and the error code is 0. A 404 or
    // 500 is an answer, so one connection is enough, and a missing Content-Length gives size 0
    // rather than an error.
    const Case cases[] = {
        {"answered the third time", 2, testsupport::HttpReply("200 OK", std::string(1234, 'x')), 3, 1234, 0},
        {"refused three times", 3, testsupport::HttpReply("200 OK", "x"), 3, std::nullopt, 0},
        {"a 404 at once", 0, testsupport::HttpReply("404 Not Found", ""), 1, std::nullopt, 404},
        {"a 500 at once", 0, testsupport::HttpReply("500 Internal Server Error", ""), 1, std::nullopt, 500},
        {"no Content-Length", 0, testsupport::HttpReply("200 OK", "", false), 1, 0, 0},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.what);
        // A new server for each case starts the connection count at zero.
        testsupport::DroppingServer server(c.drops, c.reply);
        auto outcome = Size(server.url());
        EXPECT_EQ(server.connections(), c.attempts);
        EXPECT_EQ(outcome.size, c.size);
        // Only cases that expect no size look at the error, which must carry both the code and
        // some text.
        if (!c.size) {
            ASSERT_TRUE(outcome.error);
            EXPECT_EQ(outcome.error->first, c.errorCode);
            EXPECT_FALSE(outcome.error->second.empty());
        }
    }
}

TEST_F(AssetBundlesControllerTest, ADownloadIsSentAgainAfterNetworkErrorsButNotAfterAnHttpError) {
    // This server is never started; it is here because its constructor builds the bundles, and the
    // file is read straight from its output folder.
    apptest::ContentServer content;
    const std::string bytes = ReadFile(content.out / "characters.bundle");
    {
        // Two connections are dropped and the third delivers the bundle, so the attempts made
        // before it leave the download intact.
        testsupport::DroppingServer server(2, testsupport::HttpReply("200 OK", bytes));
        auto outcome = Download(server.url());
        EXPECT_EQ(server.connections(), 3);
        EXPECT_TRUE(outcome.completed);
        // Loading from the bundle proves that it was kept. Its dependency "shared" was not
        // downloaded, and anna loads all the same.
        EXPECT_EQ(LoadName("anna"), "Anna");
    }
    {
        testsupport::DroppingServer server(3, testsupport::HttpReply("200 OK", bytes));
        auto outcome = Download(server.url());
        EXPECT_EQ(server.connections(), 3);
        ASSERT_TRUE(outcome.error);
        EXPECT_EQ(outcome.error->first, 0);
    }
    {
        testsupport::DroppingServer server(0, testsupport::HttpReply("404 Not Found", ""));
        auto outcome = Download(server.url());
        EXPECT_EQ(server.connections(), 1);
        ASSERT_TRUE(outcome.error);
        EXPECT_EQ(outcome.error->first, 404);
    }
    // Only the first of the three downloads succeeded; the failed ones must leave no entry behind.
    EXPECT_EQ(controller->keptBundleAssetNames().size(), 1u);
}

TEST_F(AssetBundlesControllerTest, DownloadsWithProgressKeepsTheBundleAndLoadsItsAssets) {
    apptest::ContentServer content;
    ASSERT_TRUE(content.server->Start());
    auto outcome = Download(content.Url("/content/shared.bundle"));
    ASSERT_FALSE(outcome.error) << outcome.error->second;
    ASSERT_FALSE(outcome.progress.empty());
    EXPECT_TRUE(std::is_sorted(outcome.progress.begin(), outcome.progress.end()));

    std::string text;
    controller->LoadAsset<assets::TextAsset>("palette", [&](assets::TextAsset* asset) { text = asset->text(); },
                                             [&](const std::string& error) { text = error; });
    ASSERT_TRUE(apptest::StepUntil([&] { return !text.empty(); }));
    EXPECT_EQ(text, "red green blue");

    std::string error;
    controller->LoadAsset<assets::TextAsset>("nobody", [](assets::TextAsset*) {}, [&](const std::string& e) { error = e; });
    // Nothing is pumped between the call and this check, unlike the palette load above, whose
    // answer needs frames.
    EXPECT_EQ(error, "nobody not found or not loaded"); // at once, no routine

    auto bad = Download(content.Url("/content/catalogue.json")); // a response that is no bundle
    ASSERT_TRUE(bad.error);
    // The transfer itself succeeded, so the error carries the HTTP status 200. A caller can't take
    // 200 in the error callback for success.
    EXPECT_EQ(bad.error->first, 200);
    EXPECT_EQ(controller->keptBundleAssetNames().size(), 1u);
}

TEST_F(AssetBundlesControllerTest, ALoadAsTheWrongTypeSaysItCannotLoadTheAsset) {
    apptest::ContentServer content;
    ASSERT_TRUE(content.server->Start());
    ASSERT_TRUE(Download(content.Url("/content/shared.bundle")).completed);
    std::string error;
    // palette is in the kept bundle but is a text asset. The name lookup therefore passes, and the
    // failure comes later, from the load, with a different message than for an unknown name.
    controller->LoadAsset<engine::GameObject>("palette", [](engine::GameObject*) {}, [&](const std::string& e) { error = e; });
    ASSERT_TRUE(apptest::StepUntil([&] { return !error.empty(); }));
    EXPECT_EQ(error, "Can't load asset: palette");
}

TEST_F(AssetBundlesControllerTest, ABundleIsUnloadedOnlyOnceEveryAssetOfItWasReleased) {
    apptest::ContentServer content;
    ASSERT_TRUE(content.server->Start());
    ASSERT_TRUE(Download(content.Url("/content/characters.bundle")).completed);
    ASSERT_TRUE(Download(content.Url("/content/shared.bundle")).completed);
    std::string annaName = LoadName("anna");
    ASSERT_EQ(annaName, "Anna");

    // "characters" holds anna and bob. Releasing anna only notes the name in releases(); the
    // bundle stays until bob is released too.
    controller->ReleaseAsset("anna", true);
    EXPECT_EQ(controller->keptBundleAssetNames().size(), 2u); // bob is still wanted
    EXPECT_EQ(LoadName("anna"), "Anna");
    // Loading anna again after its release did not take the name off the list, so a later release
    // of bob still unloads the bundle.
    EXPECT_EQ(controller->releases(), std::vector<std::string>{"anna"});

    ExpectLogged("nobody");
    // The name is warned about and not noted. The list still holds just anna, as the next check
    // shows.
    controller->ReleaseAsset("nobody", true); // no kept bundle holds it: dropped, blocks nothing
    EXPECT_EQ(log.Count(engine::LogType::Warning, "nobody"), 1u);
    EXPECT_EQ(controller->releases(), std::vector<std::string>{"anna"});

    controller->ReleaseAsset("bob", true);
    // bob completes the set: "characters" goes, its names leave the list, and only "shared" is
    // still kept.
    EXPECT_TRUE(controller->releases().empty());
    ASSERT_EQ(controller->keptBundleAssetNames().size(), 1u);
    EXPECT_EQ(controller->keptBundleAssetNames()[0], (std::vector<std::string>{"noise", "palette"}));
    EXPECT_EQ(LoadName("anna"), "error: anna not found or not loaded");
}

TEST_F(AssetBundlesControllerTest, RoutinesOfADestroyedControllerCallNothingBack) {
    testsupport::DroppingServer server(0, testsupport::HttpReply("200 OK", "x"));
    int calls = 0;
    controller->GetAssetSize(server.url(), [&](int64_t) { ++calls; }, [&](int64_t, const std::string&) { ++calls; });
    // Destroyed before a single frame has run, while the request is still open. The 30 steps then
    // give a leftover routine time to call back.
    engine::Object::DestroyImmediate(controller->gameObject());
    Step(30);
    EXPECT_EQ(calls, 0);
}

class CertificateHandlerTest : public AssetBundlesControllerTest {
protected:
    void SetUp() override {
        AssetBundlesControllerTest::SetUp();
        // The body is 5 bytes long, which is the size the trust test expects. The route is
        // registered before the server starts.
        server.server().Get("/size", [](const httplib::Request&, httplib::Response& res) { res.set_content("12345", "text/plain"); });
        ASSERT_TRUE(server.Start());
    }
    void TearDown() override {
        // The key is static state shared by handlers, so it is reset here; otherwise a key set by
        // one test would reach the requests of the next.
        Quorvane::Talewind::AcceptAllCertificatesSignedWithASpecificKeyPublicKey::SetPublicKey("");
        AssetBundlesControllerTest::TearDown();
    }
    /// A GET of the TLS server with a new profile-server handler.
    net::Result SendWithProfileHandler() {
        auto request = net::WebRequest::Get(server.baseUrl() + "/size");
        // Each request gets its own handler, so a change of the key between two sends is seen
        // through the static setting alone.
        request->SetCertificateHandler(std::make_shared<Quorvane::Talewind::AcceptAllCertificatesSignedWithASpecificKeyPublicKey>());
        request->SendWebRequest();
        EXPECT_TRUE(apptest::StepUntil([&] { return request->isDone(); }));
        return request->result();
    }

    // The order of these three members matters: the certificates are written into dir, and the
    // server takes its certificate and key paths from certs.
    testsupport::TempDir dir;
    nettest::TestCertificates certs = nettest::TestCertificates::Create(dir.path());
    staticserver::StaticServer server{{.root = {}, .mountPoint = "/", .certFile = certs.serverCert, .keyFile = certs.serverKey}};
};

TEST_F(CertificateHandlerTest, AServerWhoseCertificateIsNotTrustedIsRefusedAndATrustedOneAccepted) {
    auto refused = Size(server.baseUrl() + "/size");
    ASSERT_TRUE(refused.error);
    // A refused certificate counts as a network error, hence code 0 and not an HTTP status.
    EXPECT_EQ(refused.error->first, 0);

    // The address and the server stay the same; only the added CA turns the refusal into an
    // answer.
    ASSERT_TRUE(net::TrustStore::SetExtraCaFile(certs.caCert));
    auto accepted = Size(server.baseUrl() + "/size");
    EXPECT_EQ(accepted.size, 5);
}

TEST_F(CertificateHandlerTest, TheProfileServerHandlerChecksAPinnedKeyOnTopOfTheOrdinaryValidation) {
    using Quorvane::Talewind::AcceptAllCertificatesSignedWithASpecificKeyPublicKey;
    EXPECT_EQ(SendWithProfileHandler(), net::Result::ConnectionError); // untrusted, pin or not
    ASSERT_TRUE(net::TrustStore::SetExtraCaFile(certs.caCert));
    EXPECT_EQ(SendWithProfileHandler(), net::Result::Success); // no pin configured

    // The pin is the public key of the server's own certificate, not that of the CA, and it is
    // handed over as lower-case hex.
    std::string key = net::ToHex(net::PublicKeyOf(certs.serverCertDer));
    std::transform(key.begin(), key.end(), key.begin(), [](unsigned char c) { return std::tolower(c); });
    AcceptAllCertificatesSignedWithASpecificKeyPublicKey::SetPublicKey(key);
    EXPECT_EQ(SendWithProfileHandler(), net::Result::Success);

    // Changes only the last digit: '0' becomes '1' and anything else becomes '0'. The key keeps
    // its length and stays valid hex but can never equal the right one.
    key[key.size() - 1] = key.back() == '0' ? '1' : '0';
    AcceptAllCertificatesSignedWithASpecificKeyPublicKey::SetPublicKey(key);
    EXPECT_EQ(SendWithProfileHandler(), net::Result::ConnectionError);
    // A pin that can't be read refuses the connection. It does not fall back to the behaviour
    // without a pin, even though the CA is trusted here.
    AcceptAllCertificatesSignedWithASpecificKeyPublicKey::SetPublicKey("not hex");
    EXPECT_EQ(SendWithProfileHandler(), net::Result::ConnectionError);
}

TEST(CertificateValidationTest, BytesThatAreNoCertificateAreRefused) {
    // The handler is called directly, without a connection or the engine, so unreadable input has
    // to come back as false and not as an exception.
    Talewind::AcceptAllCertificatesSignedWithASpecificKeyPublicKey handler;
    EXPECT_FALSE(handler.ValidateCertificate({}));
    EXPECT_FALSE(handler.ValidateCertificate({0x30, 0x03, 0x02, 0x01, 0x00}));
}

} // namespace
