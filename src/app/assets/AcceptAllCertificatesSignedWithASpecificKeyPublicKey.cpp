/*
 * Decides whether a server certificate is accepted: both handlers require it to be readable and in
 * date, and the one in Quorvane::Talewind can also compare its public key with a process-wide pin.
 */
#include "app/assets/AcceptAllCertificatesSignedWithASpecificKeyPublicKey.h"

#include "app/assets/CertificateValidation.h"

namespace Talewind {

bool AcceptAllCertificatesSignedWithASpecificKeyPublicKey::ValidateCertificate(const std::vector<uint8_t>& certificateDer) {
    return CertificateValidation::IsReadableAndInDate(certificateDer);
}

} // namespace Talewind

namespace Quorvane::Talewind {

namespace {
// A function-local static is built on first use, so SetPublicKey works even during static
// initialisation elsewhere.
std::string& PinnedKey() {
    static std::string key;
    return key;
}
} // namespace

const std::string& AcceptAllCertificatesSignedWithASpecificKeyPublicKey::PUB_KEY() { return PinnedKey(); }

void AcceptAllCertificatesSignedWithASpecificKeyPublicKey::SetPublicKey(std::string hexDigits) { PinnedKey() = std::move(hexDigits); }

bool AcceptAllCertificatesSignedWithASpecificKeyPublicKey::ValidateCertificate(const std::vector<uint8_t>& certificateDer) {
    using ::Talewind::CertificateValidation;
    if (!CertificateValidation::IsReadableAndInDate(certificateDer)) return false;
    // Reached only after the check above, so the key comparison is not given an unreadable
    // certificate.
    return PUB_KEY().empty() || CertificateValidation::HasPublicKey(certificateDer, PUB_KEY());
}

} // namespace Quorvane::Talewind
