/*
 * Wraps OpenSSL for the AES text envelope, random tokens and SHA-256 digests. Both envelope
 * directions pick the cipher through aesKey and share one layout, IV first and ciphertext after
 * it, so a change to either has to be made in both. Failures of the library throw, except while
 * decrypting, where they mean that the text is unusable and give an empty result.
 */
#include "servers/Crypto.h"

#include <memory>
#include <stdexcept>
#include <vector>

#include <openssl/evp.h>
#include <openssl/rand.h>

#include "base/Base64.h"

namespace servers {
namespace {

// Also the AES block size, which is why the buffers below use it as room for padding.
constexpr std::size_t IvLength = 16;

using CipherContext = std::unique_ptr<EVP_CIPHER_CTX, decltype(&EVP_CIPHER_CTX_free)>;

CipherContext newContext() {
    CipherContext context(EVP_CIPHER_CTX_new(), &EVP_CIPHER_CTX_free);
    if (!context) {
        throw std::runtime_error("servers: no cipher context");
    }
    return context;
}

struct AesKey {
    std::string bytes;
    const EVP_CIPHER* cipher;
};

AesKey aesKey(std::string_view keyText) {
    // Longer texts are cut: 40 bytes become 32 and select AES-256. Shorter ones are never padded,
    // so 20 bytes reach the default case and throw. The length counts bytes, not characters.
    std::string bytes(keyText.substr(0, 32));
    switch (bytes.size()) {
    case 32: return {bytes, EVP_aes_256_cbc()};
    case 24: return {bytes, EVP_aes_192_cbc()};
    case 16: return {bytes, EVP_aes_128_cbc()};
    default: throw std::invalid_argument("servers: an AES key text needs 16, 24 or at least 32 bytes");
    }
}

const unsigned char* bytesOf(std::string_view text) { return reinterpret_cast<const unsigned char*>(text.data()); }

std::string hexOf(const unsigned char* bytes, std::size_t count) {
    static constexpr char Digits[] = "0123456789abcdef";
    std::string out;
    out.reserve(count * 2);
    for (std::size_t i = 0; i < count; ++i) {
        out.push_back(Digits[bytes[i] >> 4]);
        out.push_back(Digits[bytes[i] & 0x0f]);
    }
    return out;
}

} // namespace

std::string encryptAesEnvelope(std::string_view plain, std::string_view keyText) {
    AesKey key = aesKey(keyText);
    std::string iv(IvLength, '\0');
    if (RAND_bytes(reinterpret_cast<unsigned char*>(iv.data()), static_cast<int>(IvLength)) != 1) {
        throw std::runtime_error("servers: random source failed");
    }
    CipherContext context = newContext();
    // PKCS#7 adds 1 to 16 bytes, a whole block when the text already fills its last one: 32 plain
    // bytes become 48, exactly this buffer's size.
    std::vector<unsigned char> cipherText(plain.size() + IvLength);
    int length = 0;
    int finalLength = 0;
    // Update writes whole blocks and Final writes the padded rest behind them, so the result
    // length is the sum of both. For 10 plain bytes Update gives 0 and Final 16, and the envelope
    // holds 32 bytes before Base64.
    if (EVP_EncryptInit_ex(context.get(), key.cipher, nullptr, bytesOf(key.bytes), bytesOf(iv)) != 1 ||
        EVP_EncryptUpdate(context.get(), cipherText.data(), &length, bytesOf(plain),
                          static_cast<int>(plain.size())) != 1 ||
        EVP_EncryptFinal_ex(context.get(), cipherText.data() + length, &finalLength) != 1) {
        throw std::runtime_error("servers: AES encryption failed");
    }
    std::string joined = iv;
    joined.append(reinterpret_cast<const char*>(cipherText.data()), static_cast<std::size_t>(length + finalLength));
    return base::Base64::Encode(joined);
}

std::optional<std::string> decryptAesEnvelope(std::string_view text, std::string_view keyText) {
    // Comes before the text is looked at, so an unusable key throws even when the text is
    // malformed as well.
    AesKey key = aesKey(keyText);
    std::optional<std::string> joined = base::Base64::DecodeToString(text);
    if (!joined || joined->size() < IvLength) {
        return std::nullopt;
    }
    // Both views point into joined, which must stay alive and unchanged until decryption ends.
    std::string_view iv(joined->data(), IvLength);
    std::string_view cipherText(joined->data() + IvLength, joined->size() - IvLength);
    CipherContext context = newContext();
    std::vector<unsigned char> plain(cipherText.size() + IvLength);
    int length = 0;
    int finalLength = 0;
    // An envelope holding just the IV passes the size check but fails in Final, since padded
    // ciphertext has at least one block.
    if (EVP_DecryptInit_ex(context.get(), key.cipher, nullptr, bytesOf(key.bytes), bytesOf(iv)) != 1 ||
        EVP_DecryptUpdate(context.get(), plain.data(), &length, bytesOf(cipherText),
                          static_cast<int>(cipherText.size())) != 1 ||
        EVP_DecryptFinal_ex(context.get(), plain.data() + length, &finalLength) != 1) {
        return std::nullopt;
    }
    return std::string(reinterpret_cast<const char*>(plain.data()), static_cast<std::size_t>(length + finalLength));
}

std::string randomHex(std::size_t byteCount) {
    std::vector<unsigned char> bytes(byteCount);
    if (RAND_bytes(bytes.data(), static_cast<int>(byteCount)) != 1) {
        throw std::runtime_error("servers: random source failed");
    }
    return hexOf(bytes.data(), bytes.size());
}

std::string sha256Hex(std::string_view text) {
    unsigned char digest[EVP_MAX_MD_SIZE];
    unsigned int length = 0;
    if (EVP_Digest(text.data(), text.size(), digest, &length, EVP_sha256(), nullptr) != 1) {
        throw std::runtime_error("servers: SHA-256 failed");
    }
    // Uses the length OpenSSL reports, 32 bytes for SHA-256, not the larger buffer size.
    return hexOf(digest, length);
}

} // namespace servers
