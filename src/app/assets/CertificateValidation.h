#pragma once
// What the app's certificate handlers check of a server certificate that the TLS layer has already
// verified (trusted chain, dates, host): that it is a readable certificate in date and, where a
// public key is pinned, that it carries that key. Nothing here accepts a certificate the TLS layer
// refused; a handler can only refuse more.
#include <cstdint>
#include <string>
#include <vector>

namespace Talewind {

class CertificateValidation {
public:
    /// A readable X.509 certificate (DER) whose validity period holds now.
    static bool IsReadableAndInDate(const std::vector<uint8_t>& certificateDer);
    /// The certificate's public key (the subjectPublicKey bytes, as hex digits of any case) equals
    /// `pinnedKeyHex`. A pin that is not hex digits matches nothing.
    static bool HasPublicKey(const std::vector<uint8_t>& certificateDer, const std::string& pinnedKeyHex);
};

} // namespace Talewind
