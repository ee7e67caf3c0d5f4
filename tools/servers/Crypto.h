#pragma once
// The AES text envelope and random tokens (OpenSSL); Base64 is platform/base's.
#include <optional>
#include <string>
#include <string_view>

namespace servers {

/// The AES text envelope: Base64 of a fresh random 16-byte IV followed by the AES-CBC-PKCS#7 ciphertext of
/// `plain`. The key is the UTF-8 bytes of `keyText` cut to 32; 32/24/16 bytes select AES-256/192/128.
/// Throws std::invalid_argument for a key text of another length.
std::string encryptAesEnvelope(std::string_view plain, std::string_view keyText);
/// The reverse of encryptAesEnvelope; nothing when the text is not Base64, is shorter than 16 bytes or does
/// not decrypt under the key. Throws std::invalid_argument for an unusable key text.
std::optional<std::string> decryptAesEnvelope(std::string_view text, std::string_view keyText);

/// `byteCount` bytes from the cryptographic random source, as lowercase hexadecimal (2 digits a byte).
std::string randomHex(std::size_t byteCount);

/// The SHA-256 digest of `text` as 64 lowercase hexadecimal digits.
std::string sha256Hex(std::string_view text);

} // namespace servers
