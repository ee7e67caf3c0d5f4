/*
 * Runs real HTTPS requests against a local server whose certificates are made for the test, and
 * checks when the connection is accepted or refused. The fixture starts the server, and Send
 * drives one request to its end by stepping frames. Two gates decide the outcome: the certificate
 * must chain to a trusted CA and match the host, and a certificate handler, if set, must accept it
 * too. The extra CA is shared static state, so a test opts in through SetExtraCaFile and TearDown
 * clears it again.
 */
#include "NetTest.h"
#include "TestCertificates.h"

#include "net/CertificateKey.h"
#include "net/TrustStore.h"
#include "net/WebRequest.h"
#include "static-server/StaticServer.h"
#include "support/TempDir.h"

#include <gtest/gtest.h>

#include <fstream>

namespace {

using net::Result;
using net::WebRequest;

/// Accepts only a server whose public key is the pinned one.
struct PinnedKeyHandler : net::CertificateHandler {
    std::vector<uint8_t> pinned;
    // Grows by one for each time the handler is consulted, which lets a test tell a fresh
    // handshake from a reused decision.
    int calls = 0;
    std::vector<uint8_t> seen;
    bool ValidateCertificate(const std::vector<uint8_t>& der) override {
        ++calls;
        seen = der;
        // The comparison covers the whole key, so pinned must be filled in before the request is
        // sent.
        return net::PublicKeyOf(der) == pinned;
    }
};

class TlsTest : public nettest::NetTest {
protected:
    void SetUp() override {
        NetTest::SetUp();
        server.server().Get("/hello", [](const httplib::Request&, httplib::Response& res) {
            res.set_content("secure hello", "text/plain");
        });
        ASSERT_TRUE(server.Start());
    }
    void TearDown() override {
        NetTest::TearDown();
        // The extra CA lives outside the fixture. Left in place, it would still be set when the
        // next test starts and expects no extra CA.
        net::TrustStore::ClearExtraCa();
    }

    // Returns the finished request so that the caller can inspect it. The wait uses EXPECT because
    // ASSERT macros need a function that returns void, so after a timeout the request still comes
    // back, unfinished.
    std::unique_ptr<WebRequest> Send(std::shared_ptr<net::CertificateHandler> handler = nullptr) {
        auto request = WebRequest::Get(server.baseUrl() + "/hello");
        request->SetCertificateHandler(std::move(handler));
        request->SendWebRequest();
        EXPECT_TRUE(StepUntil([&] { return request->isDone(); }));
        return request;
    }

    // The order of these three members matters: certs writes into dir, and server takes its file
    // paths from certs. Members are destroyed in reverse, so the server goes before the folder
    // that holds its files.
    testsupport::TempDir dir;
    nettest::TestCertificates certs = nettest::TestCertificates::Create(dir.path());
    staticserver::StaticServer server{{.root = {}, .mountPoint = "/", .certFile = certs.serverCert, .keyFile = certs.serverKey}};
};

TEST_F(TlsTest, AnUntrustedServerIsRefusedAndAcceptedOnceItsCaIsTrusted) {
    auto refused = Send();
    EXPECT_EQ(refused->result(), Result::ConnectionError);
    // Code 0 means that no HTTP response was received, as the connection failed before one could
    // arrive.
    EXPECT_EQ(refused->responseCode(), 0);

    ASSERT_TRUE(net::TrustStore::SetExtraCaFile(certs.caCert));
    auto accepted = Send();
    EXPECT_EQ(accepted->result(), Result::Success) << accepted->error();
    EXPECT_EQ(accepted->text(), "secure hello");
}

// A handler can only narrow what is accepted. No CA is trusted here, so returning true from the
// handler must not turn the refusal into a success.
TEST_F(TlsTest, AHandlerThatAcceptsDoesNotMakeAnUntrustedServerTrusted) {
    struct AcceptAll : net::CertificateHandler {
        bool ValidateCertificate(const std::vector<uint8_t>&) override { return true; }
    };
    auto request = Send(std::make_shared<AcceptAll>());
    EXPECT_EQ(request->result(), Result::ConnectionError);
}

TEST_F(TlsTest, APinnedKeyHandlerSeesTheServerCertificateAndDecides) {
    ASSERT_TRUE(net::TrustStore::SetExtraCaFile(certs.caCert));
    auto good = std::make_shared<PinnedKeyHandler>();
    good->pinned = certs.serverPublicKeyPoint;
    auto accepted = Send(good);
    EXPECT_EQ(accepted->result(), Result::Success) << accepted->error();
    EXPECT_EQ(good->seen, certs.serverCertDer);

    auto wrong = std::make_shared<PinnedKeyHandler>();
    // Three bytes can't equal a real public key, so the handler is sure to return false although
    // the CA is trusted.
    wrong->pinned = {1, 2, 3};
    auto refused = Send(wrong);
    EXPECT_EQ(refused->result(), Result::ConnectionError);
    EXPECT_EQ(wrong->calls, 1);

    // A later request with the right pin makes a fresh handshake and is asked again.
    auto again = Send(good);
    EXPECT_EQ(again->result(), Result::Success);
    EXPECT_EQ(good->calls, 2);
}

// The certificate is issued for other.invalid while the request goes to the server's own base URL.
// With its CA trusted, the name is the one thing left that can cause the refusal.
TEST_F(TlsTest, AHostNameThatDoesNotMatchIsRefusedEvenWithTheCaTrusted) {
    testsupport::TempDir otherDir;
    auto other = nettest::TestCertificates::Create(otherDir.path(), "DNS:other.invalid");
    staticserver::StaticServer otherServer{{.root = {}, .mountPoint = "/", .certFile = other.serverCert, .keyFile = other.serverKey}};
    otherServer.server().Get("/hello", [](const httplib::Request&, httplib::Response& res) { res.set_content("x", "text/plain"); });
    ASSERT_TRUE(otherServer.Start());
    ASSERT_TRUE(net::TrustStore::SetExtraCaFile(other.caCert));
    auto request = WebRequest::Get(otherServer.baseUrl() + "/hello");
    request->SendWebRequest();
    ASSERT_TRUE(StepUntil([&] { return request->isDone(); }));
    EXPECT_EQ(request->result(), Result::ConnectionError);
    EXPECT_EQ(request->responseCode(), 0);
}

TEST(CertificateKeyTest, TheKeyOfACertificateAndItsHexForm) {
    testsupport::TempDir dir;
    auto certs = nettest::TestCertificates::Create(dir.path());
    EXPECT_EQ(net::PublicKeyOf(certs.serverCertDer), certs.serverPublicKeyPoint);
    // Input that doesn't parse as a certificate gives an empty key rather than an exception.
    EXPECT_TRUE(net::PublicKeyOf({1, 2, 3}).empty());
    // Each byte becomes two upper-case digits with leading zeros kept: 0x00 gives "00" and 0x7f
    // gives "7F".
    EXPECT_EQ(net::ToHex({0x00, 0xAB, 0x7f}), "00AB7F");
}

TEST_F(TlsTest, ACaFileWithoutCertificatesIsRefused) {
    // The temporary stream is closed at the end of this statement, so the text is on disk before
    // SetExtraCaFile reads it.
    std::ofstream(dir / "empty.pem") << "not a certificate\n";
    ExpectLogged("No certificate in the CA file");
    ExpectLogged("Can't read the CA file");
    EXPECT_FALSE(net::TrustStore::SetExtraCaFile(dir / "empty.pem"));
    EXPECT_FALSE(net::TrustStore::SetExtraCaFile(dir / "absent.pem"));
    EXPECT_FALSE(net::TrustStore::hasExtraCa());
}

} // namespace

// Both the lower-case and the upper-case form of the URL must refuse the step down to plain HTTP.
// The second form is built by cutting the five letters of "https" from the base URL and putting
// "HTTPS" in front of the rest.
TEST_F(TlsTest, ARequestStartedOnHttpsFollowsRedirectsOnlyToHttps) {
    ASSERT_TRUE(net::TrustStore::SetExtraCaFile(certs.caCert));
    staticserver::StaticServer plain{nettest::TestServerOptions()};
    int plainHits = 0;
    plain.server().Get("/hello", [&](const httplib::Request&, httplib::Response& res) {
        ++plainHits;
        res.set_content("plain hello", "text/plain");
    });
    ASSERT_TRUE(plain.Start());
    server.server().Get("/to-plain", [&](const httplib::Request&, httplib::Response& res) {
        res.set_redirect(plain.baseUrl() + "/hello");
    });
    server.server().Get("/to-secure", [](const httplib::Request&, httplib::Response& res) { res.set_redirect("/hello"); });

    // The scheme's case does not matter.
    for (const std::string& url : {server.baseUrl() + "/to-plain", "HTTPS" + server.baseUrl().substr(5) + "/to-plain"}) {
        auto refused = WebRequest::Get(url);
        refused->SendWebRequest();
        ASSERT_TRUE(StepUntil([&] { return refused->isDone(); }));
        EXPECT_EQ(refused->result(), Result::ConnectionError) << url;
        EXPECT_NE(refused->error().find("HTTPS"), std::string::npos) << refused->error();
        EXPECT_EQ(refused->text(), "");
    }
    // The refusal must come before the plain server is contacted, not after its answer has been
    // read.
    EXPECT_EQ(plainHits, 0);

    auto followed = WebRequest::Get(server.baseUrl() + "/to-secure");
    followed->SendWebRequest();
    ASSERT_TRUE(StepUntil([&] { return followed->isDone(); }));
    EXPECT_EQ(followed->result(), Result::Success) << followed->error();
    EXPECT_EQ(followed->text(), "secure hello");
}
