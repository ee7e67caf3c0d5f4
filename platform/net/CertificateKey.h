#pragma once
// Reading a certificate's public key, for handlers that pin a server's key.
#include <cstdint>
#include <string>
#include <vector>

namespace net {

/// The subject public key of a DER certificate, as the bytes of its subjectPublicKey bit string (for
/// RSA the PKCS#1 RSAPublicKey DER, 270 bytes for a 2048-bit key; for EC the encoded point). Empty
/// when the bytes are not a certificate.
std::vector<uint8_t> PublicKeyOf(const std::vector<uint8_t>& certificateDer);
/// Bytes as uppercase hexadecimal digits, two per byte.
std::string ToHex(const std::vector<uint8_t>& bytes);

} // namespace net
