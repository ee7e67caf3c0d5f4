/*
 * Computes MD5 digests and encrypts or decrypts text with AES-CBC or RSA-OAEP, passing results
 * around as Base64. Both AES forms share EncryptedBytes and RunCipher; the sealed form appends an
 * HMAC tag that OpenAesText compares before it decrypts. Encryption failures are thrown, while the
 * readers turn undecodable or undecryptable input into a warning and false, leaving the caller's
 * plain text untouched. RSA key pairs live in a table inside NamedKeyPair, the only state kept
 * between calls.
 */
#include "foundation/utilities/Crypto.h"

#include "base/Base64.h"
#include "foundation/utilities/Exceptions.h"

#include <openssl/crypto.h>
#include <openssl/err.h>
#include <openssl/evp.h>
#include <openssl/hmac.h>
#include <openssl/rand.h>
#include <openssl/rsa.h>

#include <map>
#include <memory>

namespace Nimbrel::Utilities::Utils {

namespace {

using CipherContext = std::unique_ptr<EVP_CIPHER_CTX, decltype(&EVP_CIPHER_CTX_free)>;
using KeyPair = std::unique_ptr<EVP_PKEY, decltype(&EVP_PKEY_free)>;
using KeyContext = std::unique_ptr<EVP_PKEY_CTX, decltype(&EVP_PKEY_CTX_free)>;

constexpr size_t IvSize = 16;
constexpr size_t TagSize = 32;

/// The last error of the crypto library as an exception (and its queue emptied).
CryptographicException CryptoError(const char* operation) {
    // Takes the oldest queued error; clearing the rest keeps leftovers from this failure out of
    // the next exception's text.
    unsigned long code = ERR_get_error();
    char text[256] = "unknown error";
    if (code != 0) ERR_error_string_n(code, text, sizeof text);
    ERR_clear_error();
    return CryptographicException(std::string(operation) + ": " + text);
}

// Returns a view into the caller's key, not a copy. A 40-byte key is cut to 32, but a 20-byte key
// stays at 20 and is then refused by AesCipher.
std::string_view AesKeyBytes(std::string_view key) {
    return key.substr(0, 32);
}

const EVP_CIPHER* AesCipher(std::string_view keyBytes) {
    switch (keyBytes.size()) {
    case 16: return EVP_aes_128_cbc();
    case 24: return EVP_aes_192_cbc();
    case 32: return EVP_aes_256_cbc();
    default: throw CryptographicException("Specified key is not a valid size for this algorithm.");
    }
}

const unsigned char* Bytes(std::string_view s) { return reinterpret_cast<const unsigned char*>(s.data()); }

/// One whole CBC pass (update and final) over `input`; throws CryptographicException on failure.
std::string RunCipher(bool encrypt, std::string_view keyBytes, const unsigned char* iv, const unsigned char* input,
                      size_t length) {
    const EVP_CIPHER* cipher = AesCipher(keyBytes);
    CipherContext ctx(EVP_CIPHER_CTX_new(), EVP_CIPHER_CTX_free);
    if (!ctx || EVP_CipherInit_ex(ctx.get(), cipher, nullptr, Bytes(keyBytes), iv, encrypt ? 1 : 0) != 1) {
        throw CryptoError("cipher setup");
    }
    // Padding adds 1 to 16 bytes, so 16 bytes of plain text become 32 of ciphertext. One spare
    // block is enough in both directions.
    std::string out(length + IvSize, '\0');
    int written = 0, last = 0;
    auto* buffer = reinterpret_cast<unsigned char*>(out.data());
    // The final step writes right behind the update's output. When decrypting, it also checks the
    // padding, so input that is not whole blocks fails here.
    if (EVP_CipherUpdate(ctx.get(), buffer, &written, input, static_cast<int>(length)) != 1 ||
        EVP_CipherFinal_ex(ctx.get(), buffer + written, &last) != 1) {
        throw CryptoError(encrypt ? "encryption" : "decryption");
    }
    // Drops the unused spare room, since the two counts give the real length.
    out.resize(static_cast<size_t>(written + last));
    return out;
}

/// HMAC-SHA256 of `message` under `key`.
std::string Tag(std::string_view key, std::string_view message) {
    unsigned char out[EVP_MAX_MD_SIZE];
    unsigned int length = 0;
    if (!HMAC(EVP_sha256(), key.data(), static_cast<int>(key.size()), Bytes(message), message.size(), out, &length)) {
        throw CryptoError("HMAC");
    }
    return std::string(reinterpret_cast<const char*>(out), length);
}

/// The bytes of a Base64 text, or nullopt after the warning a bad text gives.
std::optional<std::vector<uint8_t>> DecodeOrWarn(std::string_view str) {
    auto bytes = base::Base64::Decode(str);
    if (!bytes) {
        // The exception is only built for its log text and is not thrown.
        engine::Debug::LogWarning(ExceptionText(base::FormatException(
            "The input is not a valid Base-64 string as it contains a non-base 64 character, more than two "
            "padding characters, or an illegal character among the padding characters.")));
    }
    return bytes;
}

// The returned pointer is borrowed from the static table, which keeps the pair until the program
// ends; adding other names does not move it. An unseen name gets a new pair even when decrypting,
// so text encrypted in an earlier run then fails to decrypt.
EVP_PKEY* NamedKeyPair(std::string_view name) {
    static std::map<std::string, KeyPair, std::less<>> pairs;
    auto it = pairs.find(name);
    if (it != pairs.end()) return it->second.get();
    KeyPair pair(EVP_PKEY_Q_keygen(nullptr, nullptr, "RSA", static_cast<size_t>(2048)), EVP_PKEY_free);
    if (!pair) throw CryptoError("key pair creation");
    return pairs.emplace(std::string(name), std::move(pair)).first->second.get();
}

KeyContext OaepContext(EVP_PKEY* pair, bool encrypt) {
    KeyContext ctx(EVP_PKEY_CTX_new(pair, nullptr), EVP_PKEY_CTX_free);
    // The operation must be initialised before the padding is set, because the setting applies to
    // the operation in progress.
    if (!ctx || (encrypt ? EVP_PKEY_encrypt_init(ctx.get()) : EVP_PKEY_decrypt_init(ctx.get())) != 1 ||
        EVP_PKEY_CTX_set_rsa_padding(ctx.get(), RSA_PKCS1_OAEP_PADDING) != 1) {
        throw CryptoError("RSA setup");
    }
    return ctx;
}

} // namespace

std::string Md5(std::string_view s) {
    unsigned char digest[EVP_MAX_MD_SIZE];
    unsigned int length = 0;
    if (EVP_Digest(s.data(), s.size(), digest, &length, EVP_md5(), nullptr) != 1) throw CryptoError("MD5");
    static constexpr char hex[] = "0123456789abcdef";
    std::string out;
    out.reserve(length * 2);
    for (unsigned int i = 0; i < length; ++i) {
        // High half first: the byte 0xA7 is written as "a7".
        out += hex[digest[i] >> 4];
        out += hex[digest[i] & 15];
    }
    return out;
}

namespace detail {

namespace {
/// The vector followed by the ciphertext.
std::string EncryptedBytes(std::string_view plain, std::string_view key) {
    std::string_view keyBytes = AesKeyBytes(key);
    // Rejects a bad key size before any random bytes are drawn.
    AesCipher(keyBytes);
    unsigned char iv[IvSize];
    // A new vector for each call makes equal plain texts give different ciphertexts. It is stored
    // in front because decryption needs it again.
    if (RAND_bytes(iv, IvSize) != 1) throw CryptoError("random initialisation vector");
    std::string joined(reinterpret_cast<const char*>(iv), IvSize);
    joined += RunCipher(true, keyBytes, iv, Bytes(plain), plain.size());
    return joined;
}
} // namespace

std::string EncryptAesText(std::string_view plain, std::string_view key) {
    return base::Base64::Encode(EncryptedBytes(plain, key));
}

bool DecryptAesText(std::string_view str, std::string_view key, std::string& plain) {
    std::string_view keyBytes = AesKeyBytes(key);
    // Called outside the try block below, which would otherwise turn this exception into a warning
    // and false.
    AesCipher(keyBytes);  // an unusable key size is the caller's error
    auto bytes = DecodeOrWarn(str);
    if (!bytes) return false;
    // Exactly 16 bytes passes this test but leaves no ciphertext, and RunCipher then fails. Even
    // an empty plain text is stored as 32 bytes: the vector and one block of padding.
    if (bytes->size() < IvSize) {
        engine::Debug::LogWarning("Wrong decrypt data");
        return false;
    }
    try {
        plain = RunCipher(false, keyBytes, bytes->data(), bytes->data() + IvSize, bytes->size() - IvSize);
        return true;
    } catch (const CryptographicException& e) {
        engine::Debug::LogWarning(ExceptionText(e));
        return false;
    }
}

std::string SealAesText(std::string_view plain, std::string_view key, std::string_view macKey) {
    std::string joined = EncryptedBytes(plain, key);
    // Tag finishes before the append, so it covers the vector and ciphertext but not itself.
    joined += Tag(macKey, joined);
    return base::Base64::Encode(joined);
}

bool OpenAesText(std::string_view str, std::string_view key, std::string_view macKey, std::string& plain) {
    std::string_view keyBytes = AesKeyBytes(key);
    AesCipher(keyBytes);  // an unusable key size is the caller's error
    auto bytes = DecodeOrWarn(str);
    if (!bytes) return false;
    // Guarantees that the subtraction below cannot wrap and that a full tag is there to compare.
    if (bytes->size() < IvSize + TagSize) {
        engine::Debug::LogWarning("Wrong decrypt data");
        return false;
    }
    // For a sealed empty text of 64 bytes, body is 32: 16 of vector and 16 of ciphertext, with the
    // tag starting at offset 32.
    const size_t body = bytes->size() - TagSize;
    const std::string expected = Tag(macKey, std::string_view(reinterpret_cast<const char*>(bytes->data()), body));
    if (CRYPTO_memcmp(expected.data(), bytes->data() + body, TagSize) != 0) {
        engine::Debug::LogWarning("The stored value does not match its authentication tag: it was changed or damaged");
        return false;
    }
    try {
        // The ciphertext length leaves out both the vector and the tag; passing tag bytes to the
        // cipher would break decryption.
        plain = RunCipher(false, keyBytes, bytes->data(), bytes->data() + IvSize, body - IvSize);
        return true;
    } catch (const CryptographicException& e) {
        engine::Debug::LogWarning(ExceptionText(e));
        return false;
    }
}

std::string EncryptRsaText(std::string_view plain, std::string_view key) {
    KeyContext ctx = OaepContext(NamedKeyPair(key), true);
    size_t length = 0;
    // With a null output the call only reports the space needed; the second call encrypts and sets
    // the length used. OAEP with its default SHA-1 digest and a 2048-bit key holds at most 256 -
    // 42 = 214 bytes, so longer text raises an exception.
    if (EVP_PKEY_encrypt(ctx.get(), nullptr, &length, Bytes(plain), plain.size()) != 1) throw CryptoError("RSA");
    std::vector<uint8_t> out(length);
    if (EVP_PKEY_encrypt(ctx.get(), out.data(), &length, Bytes(plain), plain.size()) != 1) throw CryptoError("RSA");
    out.resize(length);
    return base::Base64::Encode(out);
}

bool DecryptRsaText(std::string_view str, std::string_view key, std::string& plain) {
    // The try block covers the whole body, so a failure to create the key pair also ends as a
    // warning and false, unlike in EncryptRsaText.
    try {
        auto bytes = base::Base64::Decode(str);
        if (!bytes) throw base::FormatException("The input is not a valid Base-64 string.");
        KeyContext ctx = OaepContext(NamedKeyPair(key), false);
        size_t length = 0;
        if (EVP_PKEY_decrypt(ctx.get(), nullptr, &length, bytes->data(), bytes->size()) != 1) throw CryptoError("RSA");
        std::string out(length, '\0');
        if (EVP_PKEY_decrypt(ctx.get(), reinterpret_cast<unsigned char*>(out.data()), &length, bytes->data(),
                             bytes->size()) != 1) {
            throw CryptoError("RSA");
        }
        // The first call gave only an upper bound; without this cut, the text would keep trailing
        // null characters.
        out.resize(length);
        plain = std::move(out);
        return true;
    } catch (const std::exception& e) {
        engine::Debug::LogWarning(ExceptionText(e));
        return false;
    }
}

} // namespace detail
} // namespace Nimbrel::Utilities::Utils
