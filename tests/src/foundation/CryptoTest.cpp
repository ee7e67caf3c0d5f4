/*
 * Checks hashing, AES and RSA helpers through round trips and known digests. Values are turned
 * into text before encryption and parsed back into the requested type after decryption. Unreadable
 * data gives the caller's default and a logged warning, whereas an AES key of unusable length
 * raises. The warning counts add up within a test unless the log is cleared.
 */
#include "foundation/utilities/Crypto.h"

#include "base/Base64.h"

#include "LogFixture.h"

#include <regex>

namespace foundation_tests {
namespace {

using namespace Nimbrel::Utilities;

const std::string Key32 = "0123456789abcdef0123456789abcdef";

class CryptoTest : public LoggedTest {};

TEST_F(CryptoTest, Md5IsThirtyTwoLowercaseHexDigits) {
    EXPECT_EQ(Utils::Md5(""), "d41d8cd98f00b204e9800998ecf8427e");
    EXPECT_EQ(Utils::Md5("The quick brown fox jumps over the lazy dog"), "9e107d9d372bb6826bd81d3542a419d6");
    for (const char* s : {"BooksPreference", "Привет", "x"}) {
        EXPECT_TRUE(std::regex_match(Utils::Md5(s), std::regex("[0-9a-f]{32}"))) << s;
    }
}

TEST_F(CryptoTest, EnvelopeIsBase64OfVectorAndCiphertext) {
    std::string hundred(100, 'a');
    std::string text = Utils::EncryptAes(hundred, Key32);
    // 100 bytes are padded to 112, and the 16-byte vector makes 128; Base64 turns 128 bytes into
    // 43 groups of 4 characters, which is 172.
    EXPECT_EQ(text.size(), 172u);
    EXPECT_EQ(base::Base64::Decode(text)->size(), 16u + 112u);
    // Empty text still gets a full block of padding: 16 + 16 = 32 bytes, or 44 characters.
    EXPECT_EQ(Utils::EncryptAes(std::string(), Key32).size(), 44u);

    std::string again = Utils::EncryptAes(hundred, Key32);
    // The vector is new for every call, so equal text under an equal key still gives different
    // results, and both must decrypt.
    EXPECT_NE(text, again);
    EXPECT_EQ(Utils::DecryptAes<std::string>(text, Key32, "def"), hundred);
    EXPECT_EQ(Utils::DecryptAes<std::string>(again, Key32, "def"), hundred);
    EXPECT_EQ(Warnings(), 0u);
}

TEST_F(CryptoTest, ValuesTravelAsTheirTextForms) {
    std::string stored = Utils::EncryptAes(true, Key32);
    EXPECT_TRUE(Utils::DecryptAes<bool>(stored, Key32, false));
    EXPECT_EQ(Utils::DecryptAes<std::string>(stored, Key32, ""), "True");
    // Decryption itself succeeds here, but "True" is no integer, so the failed conversion gives
    // the default -1 and the one warning counted below.
    EXPECT_EQ(Utils::DecryptAes<int32_t>(stored, Key32, -1), -1);
    EXPECT_EQ(Warnings(), 1u);
    EXPECT_EQ(Utils::DecryptAes<int32_t>(Utils::EncryptAes(int32_t{-42}, Key32), Key32, 0), -42);
}

TEST_F(CryptoTest, KeysShareTheirFirstThirtyTwoBytes) {
    // The two keys differ only after byte 32, and that part is ignored. The 16-byte key below is
    // used at its own length.
    std::string text = Utils::EncryptAes(std::string("v"), Key32 + "tail one");
    EXPECT_EQ(Utils::DecryptAes<std::string>(text, Key32 + "other tail", ""), "v");
    EXPECT_EQ(Utils::DecryptAes<std::string>(Utils::EncryptAes(std::string("s"), "sixteen-byte-key"), "sixteen-byte-key", ""), "s");
    EXPECT_THROW(Utils::EncryptAes(std::string("v"), "short"), CryptographicException);
    // The key is checked before the data: empty data alone would give the default, but with this
    // key the call raises.
    EXPECT_THROW(Utils::DecryptAes<std::string>("", "short", ""), CryptographicException);
}

TEST_F(CryptoTest, BadCipherTextGivesTheDefaultWithOneWarning) {
    std::string good = Utils::EncryptAes(std::string("secret"), Key32);
    std::string damaged = good;
    // Character 30 decodes into bytes 22 and 23, past the 16-byte vector, so the ciphertext block
    // itself changes. Swapping A and B guarantees a different character that is still valid
    // Base64.
    damaged[30] = damaged[30] == 'A' ? 'B' : 'A';
    struct Case {
        std::string name, text, key, warning;
    };
    // The lengths sit around the 16-byte vector: 15 bytes can't hold it, 16 leave no ciphertext,
    // and 20 leave 4 bytes, which is not a whole block.
    const Case cases[] = {
        {"empty", "", Key32, "Wrong decrypt data"},
        {"short", base::Base64::Encode(std::string(15, 'x')), Key32, "Wrong decrypt data"},
        {"vector only", base::Base64::Encode(std::string(16, 'x')), Key32, "decryption"},
        {"not base64", "%%%%", Key32, "Base-64"},
        {"partial block", base::Base64::Encode(std::string(20, 'x')), Key32, "decryption"},
        {"wrong key", good, "fedcba9876543210fedcba9876543210", ""},
        {"damaged", damaged, Key32, ""},
    };
    for (const auto& c : cases) {
        // Cleared per case, so the counts below belong to this input alone.
        log.Clear();
        std::string got = Utils::DecryptAes<std::string>(c.text, c.key, "def");
        if (c.name == "wrong key" || c.name == "damaged") {
            // Rarely a wrong key still yields valid padding and a meaningless text.
            EXPECT_TRUE(got == "def" || got != "secret") << c.name;
            EXPECT_LE(Warnings(), 1u) << c.name;
            continue;
        }
        EXPECT_EQ(got, "def") << c.name;
        EXPECT_EQ(Warnings(), 1u) << c.name;
        EXPECT_EQ(log.Count(engine::LogType::Warning, c.warning), 1u) << c.name << ": " << log.entries()[0].message;
    }
}

TEST_F(CryptoTest, RsaRoundTripsUnderANamedKeyPair) {
    std::string text = Utils::Encrypt(std::string("hello"), "container");
    EXPECT_EQ(Utils::Decrypt<std::string>(text, "container", "def"), "hello");
    // A different container name means a different key pair, so the text can't be read and the
    // default comes back. Together with the malformed text below that makes the two warnings.
    EXPECT_EQ(Utils::Decrypt<std::string>(text, "another", "def"), "def");
    EXPECT_EQ(Utils::Decrypt<std::string>("***", "container", "def"), "def");
    EXPECT_EQ(Warnings(), 2u);
}

} // namespace
} // namespace foundation_tests
