#pragma once
// Which certificate authorities requests trust: the system's store, plus at most one extra CA file
// (a test CA, or a deployment's private CA). Verification of peer and host is always on.
#include <filesystem>
#include <string>

namespace net {

class TrustStore {
public:
    /// Trusts the PEM certificates in `pemFile` in addition to the system's store, for requests made
    /// from now on. A file that cannot be read or holds no certificate logs an error, changes nothing
    /// and returns false.
    static bool SetExtraCaFile(const std::filesystem::path& pemFile);
    /// Back to the system's store alone.
    static void ClearExtraCa();
    static bool hasExtraCa();
    /// The PEM bundle to hand the TLS layer when an extra CA is set: the system bundle, then the extra
    /// certificates. Empty when no extra CA is set.
    static const std::string& combinedPem();
};

} // namespace net
