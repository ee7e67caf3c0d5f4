// The AES text envelope matches the standard cipher (checked with the openssl tool) and refuses what it
// cannot decrypt.
#include <cstdio>
#include <fstream>

#include <gtest/gtest.h>

#include "base/Base64.h"
#include "servers/Crypto.h"
#include "support/TempDir.h"

namespace servers {
namespace {

constexpr const char* Key = "0123456789abcdefghijklmnopqrstuvwxyz"; // 36 characters: the first 32 are used

std::string hex(const std::string& bytes) {
    static constexpr char Digits[] = "0123456789abcdef";
    std::string out;
    for (unsigned char b : bytes) {
        out += Digits[b >> 4];
        out += Digits[b & 15];
    }
    return out;
}

TEST(CryptoTests, TheEnvelopeIsAFreshIvThenAes256CbcOfThePlainText) {
    const std::string plain = R"({"KeysDefaultValue":3,"name":"Zoë"})";
    std::string envelope = encryptAesEnvelope(plain, Key);
    std::optional<std::string> joined = base::Base64::DecodeToString(envelope);
    ASSERT_TRUE(joined);
    ASSERT_EQ(joined->size(), 16u + 48u);

    testsupport::TempDir dir;
    std::ofstream(dir / "cipher", std::ios::binary) << joined->substr(16);
    std::string command = "openssl enc -d -aes-256-cbc -K " + hex(std::string(Key).substr(0, 32)) + " -iv " +
                          hex(joined->substr(0, 16)) + " -in " + (dir / "cipher").string();
    FILE* pipe = popen(command.c_str(), "r");
    ASSERT_NE(pipe, nullptr);
    std::string decrypted;
    char buffer[256];
    for (size_t n; (n = fread(buffer, 1, sizeof buffer, pipe)) > 0;) {
        decrypted.append(buffer, n);
    }
    EXPECT_EQ(pclose(pipe), 0);
    EXPECT_EQ(decrypted, plain);
    EXPECT_NE(encryptAesEnvelope(plain, Key), envelope) << "a new IV each time";
}

TEST(CryptoTests, AnEmptyValueMakesA44CharacterEnvelope) {
    std::string envelope = encryptAesEnvelope("", Key);
    EXPECT_EQ(envelope.size(), 44u);
    EXPECT_EQ(decryptAesEnvelope(envelope, Key), "");
}

TEST(CryptoTests, WhatCannotBeDecryptedGivesNothing) {
    // "secret" under Key with a zero IV. A fixed envelope: with a new IV each time, a wrong key would give a
    // valid padding now and then (about one time in 256) and the check would pass only on a retry.
    const std::string envelope = "AAAAAAAAAAAAAAAAAAAAABxWfQL3uh/UMde0cc0W3ug=";
    ASSERT_EQ(decryptAesEnvelope(envelope, Key), "secret");
    EXPECT_FALSE(decryptAesEnvelope(envelope, "another key of thirty-two chars!"));
    EXPECT_FALSE(decryptAesEnvelope("not base64!", Key));
    EXPECT_FALSE(decryptAesEnvelope(base::Base64::Encode(std::string_view("short")), Key));
    EXPECT_FALSE(decryptAesEnvelope(R"({"plain":"json"})", Key));
    EXPECT_THROW(encryptAesEnvelope("x", "short key"), std::invalid_argument);
}

} // namespace
} // namespace servers
