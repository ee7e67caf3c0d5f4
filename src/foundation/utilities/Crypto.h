#pragma once
// Digests and ciphers for stored values.
//
// The AES text: standard Base64 of a fresh random 16-byte initialisation vector followed by the
// AES-CBC ciphertext with PKCS#7 padding of the UTF-8 text form of the value (ConvertValue). The key
// is the UTF-8 bytes of the key text, cut to the first 32; 16, 24 or 32 bytes choose AES-128/192/256.
// The sealed AES text (encrypt-then-MAC) adds, after the ciphertext, the HMAC-SHA256 tag of the vector
// and ciphertext under a separate key; the tag is checked, in constant time, before anything is
// decrypted, so a changed byte anywhere is refused instead of decrypting to another value.
// Readers never raise for bad input: they log a warning and give the caller's default.
#include "engine/Debug.h"
#include "foundation/utilities/Convert.h"
#include "foundation/utilities/ExceptionText.h"

#include <cstdint>
#include <string>
#include <string_view>
#include <vector>

namespace Nimbrel::Utilities::Utils {

/// The MD5 digest of the UTF-8 bytes of `s` as 32 lowercase hexadecimal digits.
std::string Md5(std::string_view s);

namespace detail {
/// The AES text of `plain`. A key text without a usable key size raises CryptographicException.
std::string EncryptAesText(std::string_view plain, std::string_view key);
/// The plain text stored in `str`; false (after one warning) when it cannot be had. A key text without
/// a usable key size raises CryptographicException.
bool DecryptAesText(std::string_view str, std::string_view key, std::string& plain);
/// The sealed AES text of `plain`: AES text under `key`, authenticated under `macKey`.
std::string SealAesText(std::string_view plain, std::string_view key, std::string_view macKey);
/// The plain text of a sealed AES text; false (after one warning) when it is not Base64, is too short,
/// its tag does not match (nothing is decrypted then) or it does not decrypt.
bool OpenAesText(std::string_view str, std::string_view key, std::string_view macKey, std::string& plain);
/// RSA with OAEP under the key pair kept under the name `key` (made on first use, for this run).
std::string EncryptRsaText(std::string_view plain, std::string_view key);
bool DecryptRsaText(std::string_view str, std::string_view key, std::string& plain);

template <class T>
T ConvertOrDefault(const std::string& text, T def) {
    try {
        return ConvertValue<T>(text);
    } catch (const std::exception& e) {
        engine::Debug::LogWarning(ExceptionText(e));
        return def;
    }
}
} // namespace detail

/// The AES text of `value` under `key` (see the file comment). Errors are raised to the caller.
template <class T>
std::string EncryptAes(const T& value, std::string_view key) {
    return detail::EncryptAesText(ConvertValue<std::string>(value), key);
}

/// The value that EncryptAes stored in `str` under `key`; `def` (with one warning) when the text is not
/// Base64, holds fewer than 16 bytes ("Wrong decrypt data"), does not decrypt, or does not convert to T.
template <class T>
T DecryptAes(std::string_view str, std::string_view key, T def) {
    std::string plain;
    if (!detail::DecryptAesText(str, key, plain)) return def;
    return detail::ConvertOrDefault<T>(plain, std::move(def));
}

/// Base64 of the RSA-OAEP encryption of the value's text under the key pair named `key`.
template <class T>
std::string Encrypt(const T& value, std::string_view key) {
    return detail::EncryptRsaText(ConvertValue<std::string>(value), key);
}

/// The value Encrypt stored in `str` under the key pair named `key`; `def` with a warning on any error.
template <class T>
T Decrypt(std::string_view str, std::string_view key, T def) {
    std::string plain;
    if (!detail::DecryptRsaText(str, key, plain)) return def;
    return detail::ConvertOrDefault<T>(plain, std::move(def));
}

} // namespace Nimbrel::Utilities::Utils
