// The certificate-handler check, hooked into the TLS context libcurl builds for a connection.
#include "net/WebRequestTransfer.h"

#include "engine/Debug.h"

#include <openssl/ssl.h>
#include <openssl/x509.h>
#include <openssl/x509_vfy.h>

#include <exception>
#include <vector>

namespace net {

namespace {

// Reserved once per process; OnSslContext stores the handler under this index and
// VerifyCertificate reads it back.
int HandlerIndex() {
    static int index = SSL_CTX_get_ex_new_index(0, nullptr, nullptr, nullptr, nullptr);
    return index;
}

std::vector<uint8_t> ToDer(X509* cert) {
    // With a null output i2d_X509 only measures. The second call writes the bytes and advances the
    // pointer it is given, hence the separate variable out.
    int length = i2d_X509(cert, nullptr);
    if (length <= 0) return {};
    std::vector<uint8_t> der(static_cast<size_t>(length));
    unsigned char* out = der.data();
    i2d_X509(cert, &out);
    return der;
}

// Turns a handler's exception into a refusal, so that it does not unwind through OpenSSL's C
// frames.
bool AskHandler(CertificateHandler& handler, X509* cert) {
    try {
        return handler.ValidateCertificate(ToDer(cert));
    } catch (const std::exception& e) {
        engine::Debug::LogError(std::string("[net] Certificate handler failed: ") + e.what());
        return false;
    }
}

// Runs for every certificate of the chain. OpenSSL's own verdict stands; the handler may only turn
// an accepted server certificate into a refusal.
int VerifyCertificate(int preverifyOk, X509_STORE_CTX* store) {
    if (!preverifyOk) return 0;
    // Depth 0 is the server's own certificate; issuers sit at higher depths and pass here without
    // the handler being asked.
    if (X509_STORE_CTX_get_error_depth(store) != 0) return 1;
    auto* ssl = static_cast<SSL*>(X509_STORE_CTX_get_ex_data(store, SSL_get_ex_data_X509_STORE_CTX_idx()));
    auto* handler = ssl ? static_cast<CertificateHandler*>(SSL_CTX_get_ex_data(SSL_get_SSL_CTX(ssl), HandlerIndex()))
                        : nullptr;
    if (!handler) return 1;
    if (AskHandler(*handler, X509_STORE_CTX_get_current_cert(store))) return 1;
    // Records a reason for the refusal, since OpenSSL had found no error of its own.
    X509_STORE_CTX_set_error(store, X509_V_ERR_APPLICATION_VERIFICATION);
    return 0;
}

CURLcode OnSslContext(CURL*, void* context, void* handler) {
    auto* ctx = static_cast<SSL_CTX*>(context);
    SSL_CTX_set_ex_data(ctx, HandlerIndex(), handler);
    SSL_CTX_set_verify(ctx, SSL_VERIFY_PEER, &VerifyCertificate);
    return CURLE_OK;
}

} // namespace

void ConfigureCertificateCheck(CURL* easy, CertificateHandler* handler) {
    curl_easy_setopt(easy, CURLOPT_SSL_CTX_FUNCTION, &OnSslContext);
    // libcurl passes this pointer to OnSslContext as its last argument. It may be null, and then
    // VerifyCertificate keeps OpenSSL's verdict.
    curl_easy_setopt(easy, CURLOPT_SSL_CTX_DATA, handler);
}

} // namespace net
