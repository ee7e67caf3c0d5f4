/*
 * Computes SHA-256 digests with OpenSSL's EVP interface, over bytes in memory or a file's
 * contents. Both public functions take a started context from NewContext, feed it with
 * EVP_DigestUpdate and close it with FinishHex.
 */
#include "assets/Sha256.h"

#include <openssl/evp.h>

#include <fstream>
#include <memory>
#include <vector>

namespace assets {

namespace {

using Context = std::unique_ptr<EVP_MD_CTX, decltype(&EVP_MD_CTX_free)>;

Context NewContext() {
    Context ctx(EVP_MD_CTX_new(), &EVP_MD_CTX_free);
    EVP_DigestInit_ex(ctx.get(), EVP_sha256(), nullptr);
    return ctx;
}

std::string FinishHex(EVP_MD_CTX* ctx) {
    unsigned char digest[EVP_MAX_MD_SIZE];
    unsigned int length = 0;
    EVP_DigestFinal_ex(ctx, digest, &length);
    static const char* hex = "0123456789abcdef";
    std::string out;
    for (unsigned int i = 0; i < length; ++i) {
        // High half first, so the byte 0xAF becomes "af".
        out.push_back(hex[digest[i] >> 4]);
        out.push_back(hex[digest[i] & 15]);
    }
    return out;
}

} // namespace

std::string Sha256Hex(std::string_view bytes) {
    auto ctx = NewContext();
    EVP_DigestUpdate(ctx.get(), bytes.data(), bytes.size());
    return FinishHex(ctx.get());
}

std::optional<std::string> Sha256FileHex(const std::filesystem::path& path) {
    std::ifstream in(path, std::ios::binary);
    if (!in) return std::nullopt;
    auto ctx = NewContext();
    std::vector<char> buffer(1 << 16);
    while (in) {
        in.read(buffer.data(), static_cast<std::streamsize>(buffer.size()));
        // The last read is usually short, so gcount, not the buffer size, says how many bytes are
        // new.
        EVP_DigestUpdate(ctx.get(), buffer.data(), static_cast<size_t>(in.gcount()));
    }
    // End of file also stops the loop; bad() singles out a read error, which must not yield a
    // digest of partial data.
    if (in.bad()) return std::nullopt;
    return FinishHex(ctx.get());
}

} // namespace assets
