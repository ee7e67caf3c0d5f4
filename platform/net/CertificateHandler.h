#pragma once
// The hook through which a request may refuse the server's certificate (public-key pinning).
#include <cstdint>
#include <vector>

namespace net {

/// Asked once per TLS handshake, and only when the server's chain is trusted and in date; the host
/// name is checked after it whatever it answers. The handler can only reject; no handler can turn
/// verification off. Runs on the main thread inside the frame loop's network poll (or inside a
/// synchronous send).
class CertificateHandler {
public:
    virtual ~CertificateHandler() = default;
    /// `certificateDer`: the server's own (leaf) certificate in DER form. False fails the request
    /// with a connection error.
    virtual bool ValidateCertificate(const std::vector<uint8_t>& certificateDer) = 0;
};

} // namespace net
