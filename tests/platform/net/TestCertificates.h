#pragma once
// A throw-away certificate authority and a server certificate for 127.0.0.1 / localhost, written as
// PEM files into a folder.
#include <cstdint>
#include <filesystem>
#include <vector>

namespace nettest {

struct TestCertificates {
    std::filesystem::path caCert;     // the CA's certificate (PEM)
    std::filesystem::path serverCert; // the server's certificate (PEM), signed by the CA
    std::filesystem::path serverKey;  // the server's private key (PEM)
    std::vector<uint8_t> serverCertDer;
    std::vector<uint8_t> serverPublicKeyPoint; // the server's EC public key as an encoded point

    /// Makes a new CA and server certificate in `folder`; the server certificate names `altNames`.
    static TestCertificates Create(const std::filesystem::path& folder,
                                   const char* altNames = "IP:127.0.0.1,DNS:localhost");
};

} // namespace nettest
