/*
 * Makes a certificate authority and a server certificate signed by it with OpenSSL, and writes
 * them as PEM files. One function builds both kinds; the absence of an issuer selects the
 * self-signed authority. The server's certificate and public key are also returned as raw bytes.
 */
#include "TestCertificates.h"

#include <openssl/evp.h>
#include <openssl/pem.h>
#include <openssl/x509.h>
#include <openssl/x509v3.h>

#include <cstdio>
#include <stdexcept>

namespace nettest {

namespace {

// The context gives OpenSSL the issuer and subject for building the extension. X509_add_ext stores
// a copy, so the extension is freed here.
void AddExtension(X509* cert, X509* issuer, int nid, const char* value) {
    X509V3_CTX ctx;
    X509V3_set_ctx_nodb(&ctx);
    X509V3_set_ctx(&ctx, issuer, cert, nullptr, nullptr, 0);
    X509_EXTENSION* ext = X509V3_EXT_conf_nid(nullptr, &ctx, nid, value);
    if (!ext) throw std::runtime_error("bad extension");
    X509_add_ext(cert, ext, -1);
    X509_EXTENSION_free(ext);
}

X509* MakeCertificate(EVP_PKEY* key, const char* commonName, X509* issuer, EVP_PKEY* issuerKey, long serial,
                      const char* altNames) {
    X509* cert = X509_new();
    // Versions count from zero, so 2 means X.509 v3, which extensions require.
    X509_set_version(cert, 2);
    ASN1_INTEGER_set(X509_get_serialNumber(cert), serial);
    // Starts an hour in the past, so a small clock difference does not make the certificate not
    // yet valid; it ends 30 days from now.
    X509_gmtime_adj(X509_getm_notBefore(cert), -3600);
    X509_gmtime_adj(X509_getm_notAfter(cert), 30L * 24 * 3600);
    X509_set_pubkey(cert, key);
    X509_NAME_add_entry_by_txt(X509_get_subject_name(cert), "CN", MBSTRING_ASC,
                               reinterpret_cast<const unsigned char*>(commonName), -1, -1, 0);
    X509_set_issuer_name(cert, X509_get_subject_name(issuer ? issuer : cert));
    if (!issuer) {
        AddExtension(cert, cert, NID_basic_constraints, "critical,CA:TRUE");
        AddExtension(cert, cert, NID_key_usage, "critical,keyCertSign,cRLSign");
    } else {
        AddExtension(cert, issuer, NID_basic_constraints, "critical,CA:FALSE");
        AddExtension(cert, issuer, NID_subject_alt_name, altNames);
        AddExtension(cert, issuer, NID_ext_key_usage, "serverAuth");
    }
    // Comes last because the signature covers all the fields set above. Without an issuer key the
    // certificate is signed with its own.
    X509_sign(cert, issuerKey ? issuerKey : key, EVP_sha256());
    return cert;
}

void WriteCert(X509* cert, const std::filesystem::path& path) {
    FILE* f = std::fopen(path.string().c_str(), "wb");
    PEM_write_X509(f, cert);
    std::fclose(f);
}

void WriteKey(EVP_PKEY* key, const std::filesystem::path& path) {
    FILE* f = std::fopen(path.string().c_str(), "wb");
    PEM_write_PrivateKey(f, key, nullptr, nullptr, 0, nullptr, nullptr);
    std::fclose(f);
}

template <class F, class T>
std::vector<uint8_t> Der(F encode, T* object) {
    // The first call only reports the length. The second writes and moves the pointer it is given,
    // hence the separate `p`.
    int length = encode(object, nullptr);
    std::vector<uint8_t> out(static_cast<size_t>(length));
    unsigned char* p = out.data();
    encode(object, &p);
    return out;
}

} // namespace

// The folder must already exist. The authority's private key is never written, so nothing more can
// be signed with it after this call.
TestCertificates TestCertificates::Create(const std::filesystem::path& folder, const char* altNames) {
    EVP_PKEY* caKey = EVP_EC_gen("P-256");
    EVP_PKEY* serverKey = EVP_EC_gen("P-256");
    X509* ca = MakeCertificate(caKey, "Test CA", nullptr, nullptr, 1, nullptr);
    X509* server = MakeCertificate(serverKey, "127.0.0.1", ca, caKey, 2, altNames);
    TestCertificates out;
    out.caCert = folder / "ca.pem";
    out.serverCert = folder / "server.pem";
    out.serverKey = folder / "server-key.pem";
    WriteCert(ca, out.caCert);
    WriteCert(server, out.serverCert);
    WriteKey(serverKey, out.serverKey);
    out.serverCertDer = Der(i2d_X509, server);
    unsigned char* point = nullptr;
    // OpenSSL allocates the point, so it is copied into the result and then released with
    // OPENSSL_free.
    size_t pointLength = EVP_PKEY_get1_encoded_public_key(serverKey, &point);
    out.serverPublicKeyPoint.assign(point, point + pointLength);
    OPENSSL_free(point);
    X509_free(ca);
    X509_free(server);
    EVP_PKEY_free(caKey);
    EVP_PKEY_free(serverKey);
    return out;
}

} // namespace nettest
