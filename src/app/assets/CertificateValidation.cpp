/*
 * Two independent static checks on a DER certificate: one parses it with OpenSSL and compares its
 * validity dates with now, the other compares its public key, as hex, with a pin. Bad input gives
 * false.
 */
#include "app/assets/CertificateValidation.h"

#include "net/CertificateKey.h"

#include <openssl/x509.h>

#include <algorithm>
#include <cctype>
#include <memory>

namespace Talewind {

bool CertificateValidation::IsReadableAndInDate(const std::vector<uint8_t>& certificateDer) {
    const unsigned char* bytes = certificateDer.data();
    // d2i_X509 advances the pointer it is given, hence the local one; the unique_ptr frees the
    // parsed certificate on every return.
    std::unique_ptr<X509, decltype(&X509_free)> cert(
        d2i_X509(nullptr, &bytes, static_cast<long>(certificateDer.size())), &X509_free);
    if (!cert) return false;
    // X509_cmp_current_time: -1 before now, 1 after now, 0 on an unreadable time.
    return X509_cmp_current_time(X509_get0_notBefore(cert.get())) < 0 &&
           X509_cmp_current_time(X509_get0_notAfter(cert.get())) > 0;
}

bool CertificateValidation::HasPublicKey(const std::vector<uint8_t>& certificateDer, const std::string& pinnedKeyHex) {
    // all_of is true for an empty range, so emptiness is tested separately.
    bool isHex = !pinnedKeyHex.empty() && std::all_of(pinnedKeyHex.begin(), pinnedKeyHex.end(),
                                                      [](unsigned char c) { return std::isxdigit(c) != 0; });
    if (!isHex) return false;
    auto key = net::PublicKeyOf(certificateDer);
    if (key.empty()) return false;
    std::string pinned = pinnedKeyHex;
    std::transform(pinned.begin(), pinned.end(), pinned.begin(), [](unsigned char c) { return std::toupper(c); });
    return net::ToHex(key) == pinned;
}

} // namespace Talewind
