/*
 * Uses OpenSSL to copy the raw public key bytes out of a certificate, and writes bytes as
 * hexadecimal text.
 */
#include "net/CertificateKey.h"

#include <openssl/x509.h>

namespace net {

std::vector<uint8_t> PublicKeyOf(const std::vector<uint8_t>& certificateDer) {
    const unsigned char* p = certificateDer.data();
    X509* cert = d2i_X509(nullptr, &p, static_cast<long>(certificateDer.size()));
    if (!cert) return {};
    std::vector<uint8_t> key;
    if (const ASN1_BIT_STRING* bits = X509_get0_pubkey_bitstr(cert)) {
        key.assign(bits->data, bits->data + bits->length);
    }
    // The bit string belongs to cert, so its bytes are copied into key before this call frees
    // them.
    X509_free(cert);
    return key;
}

std::string ToHex(const std::vector<uint8_t>& bytes) {
    static const char* hex = "0123456789ABCDEF";
    std::string out;
    out.reserve(bytes.size() * 2);
    for (uint8_t b : bytes) {
        // High nibble first: 0x3F pushes hex[3], then hex[15], giving "3F".
        out.push_back(hex[b >> 4]);
        out.push_back(hex[b & 15]);
    }
    return out;
}

} // namespace net
