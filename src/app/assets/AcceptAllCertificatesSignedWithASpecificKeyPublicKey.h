#pragma once
// The certificate handlers that the app's server requests attach (a new instance per request, shared
// by its resends). Despite the historical name, neither accepts every certificate: the TLS layer's
// verification (trusted chain, dates, host) always runs first, and a handler can only refuse more.
#include "net/CertificateHandler.h"

#include <string>

namespace Talewind {

/// The handler of the asset-bundle requests and the game server client: the ordinary validation.
class AcceptAllCertificatesSignedWithASpecificKeyPublicKey : public net::CertificateHandler {
public:
    bool ValidateCertificate(const std::vector<uint8_t>& certificateDer) override;
};

} // namespace Talewind

namespace Quorvane::Talewind {

/// The handler of the profile server client: the ordinary validation and, when a key is pinned,
/// the profile server's public key as well.
class AcceptAllCertificatesSignedWithASpecificKeyPublicKey : public net::CertificateHandler {
public:
    /// The pinned public key of the profile server's certificate: the subjectPublicKey bytes as hex
    /// digits (540 for a 2048-bit RSA key). Empty: no pin. A deployment setting, set before requests.
    static const std::string& PUB_KEY();
    static void SetPublicKey(std::string hexDigits);

    bool ValidateCertificate(const std::vector<uint8_t>& certificateDer) override;
};

} // namespace Quorvane::Talewind
