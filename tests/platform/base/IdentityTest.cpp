// Guid, the shared random source and Base64.
#include "base/Base64.h"
#include "base/FormatException.h"
#include "base/Guid.h"
#include "base/Random.h"

#include <gtest/gtest.h>

#include <regex>
#include <set>
#include <vector>

using base::Base64;
using base::Guid;
using base::Random;

TEST(Guid, NewGuidIsRandomVersionFourInLowercaseGroups) {
    // The 4 that opens the third group is the version; 8, 9, a or b in the fourth carry the
    // variant bits 10.
    const std::regex form("^[0-9a-f]{8}-[0-9a-f]{4}-4[0-9a-f]{3}-[89ab][0-9a-f]{3}-[0-9a-f]{12}$");
    std::set<std::string> seen;
    for (int i = 0; i < 100; ++i) {
        const std::string text = Guid::NewGuid().ToString();
        EXPECT_TRUE(std::regex_match(text, form)) << text;
        seen.insert(text);
    }
    EXPECT_EQ(seen.size(), 100u);
    EXPECT_EQ(Guid::Empty.ToString(), "00000000-0000-0000-0000-000000000000");
}

TEST(Guid, ParsesTheTextFormsBack) {
    const Guid g = Guid::Parse("0f8fad5b-d9cb-469f-a165-70867728950e");
    EXPECT_EQ(g.ToString(), "0f8fad5b-d9cb-469f-a165-70867728950e");
    EXPECT_EQ(g.ToString("N"), "0f8fad5bd9cb469fa16570867728950e");
    EXPECT_EQ(g.ToString("B"), "{0f8fad5b-d9cb-469f-a165-70867728950e}");
    for (const char* text : {"0F8FAD5B-D9CB-469F-A165-70867728950E", "0f8fad5bd9cb469fa16570867728950e",
                             "{0f8fad5b-d9cb-469f-a165-70867728950e}", "(0f8fad5b-d9cb-469f-a165-70867728950e)",
                             " 0f8fad5b-d9cb-469f-a165-70867728950e "}) {
        Guid parsed;
        ASSERT_TRUE(Guid::TryParse(text, parsed)) << text;
        EXPECT_EQ(parsed, g) << text;
    }
    for (const char* bad : {"", "0f8fad5b-d9cb-469f-a165-70867728950", "0f8fad5b-d9cb-469f-a165-70867728950g",
                            "0f8fad5bd-9cb-469f-a165-70867728950e", "{0f8fad5b-d9cb-469f-a165-70867728950e)"}) {
        Guid parsed = g;
        EXPECT_FALSE(Guid::TryParse(bad, parsed)) << bad;
        EXPECT_EQ(parsed, g);
    }
    EXPECT_THROW(Guid::Parse("x"), base::FormatException);
    EXPECT_THROW(g.ToString("Q"), base::FormatException);
}

TEST(Random, ValuesStayInTheirRanges) {
    // The fixed seed makes the 2000 draws the same on each run, so the checks that 3 and 6 turn up
    // cannot fail now and then by chance.
    Random::InitState(7);
    bool sawMin = false, sawMaxMinusOne = false;
    for (int i = 0; i < 2000; ++i) {
        const float v = Random::value();
        EXPECT_GE(v, 0.0f);
        EXPECT_LE(v, 1.0f);
        // The upper bound of an integer range is left out, so this yields 3 to 6; the float check
        // below accepts both ends.
        const int r = Random::Range(3, 7);
        EXPECT_GE(r, 3);
        EXPECT_LT(r, 7);
        sawMin |= r == 3;
        sawMaxMinusOne |= r == 6;
        const float f = Random::Range(-2.0f, 2.0f);
        EXPECT_GE(f, -2.0f);
        EXPECT_LE(f, 2.0f);
        // With the bounds reversed the first is still included and the second still left out: 10
        // down to 6.
        const int reversed = Random::Range(10, 5);
        EXPECT_GT(reversed, 5);
        EXPECT_LE(reversed, 10);
    }
    EXPECT_TRUE(sawMin);
    EXPECT_TRUE(sawMaxMinusOne);
    EXPECT_EQ(Random::Range(4, 4), 4);
    // The span of these bounds is 2^32 - 1, more than an int32_t can hold, so the width cannot be
    // computed in that type.
    EXPECT_EQ(Random::Range(INT32_MIN, INT32_MAX) < INT32_MAX, true);
}

TEST(Random, TheSameSeedGivesTheSameSequence) {
    auto draw = [] {
        std::vector<int> values;
        for (int i = 0; i < 20; ++i) values.push_back(Random::Range(0, 1000));
        return values;
    };
    Random::InitState(42);
    const auto first = draw();
    // draw advances the shared generator, so without a second InitState it would continue the
    // sequence and not repeat it.
    Random::InitState(42);
    EXPECT_EQ(draw(), first);
    Random::InitState(43);
    EXPECT_NE(draw(), first);
}

TEST(Base64, EncodesWithPadding) {
    struct Case {
        const char* plain;
        const char* encoded;
    };
    const Case cases[] = {{"", ""}, {"f", "Zg=="}, {"fo", "Zm8="}, {"foo", "Zm9v"}, {"foob", "Zm9vYg=="},
                          {"fooba", "Zm9vYmE="}, {"foobar", "Zm9vYmFy"}};
    for (const Case& c : cases) {
        EXPECT_EQ(Base64::Encode(std::string_view(c.plain)), c.encoded);
        EXPECT_EQ(Base64::DecodeToString(c.encoded), c.plain);
    }
    // The bits of FB FF 00 split into 62, 63, 60 and 0, giving + / 8 A, so both symbols of the
    // alphabet beyond letters and digits appear. The lone 3E gives P, g and two padding signs.
    const std::vector<uint8_t> bytes = {0xFB, 0xFF, 0x00, 0x3E};
    EXPECT_EQ(Base64::Encode(bytes), "+/8APg==");
    EXPECT_EQ(Base64::Decode("+/8APg=="), bytes);
}

TEST(Base64, DecodingRefusesBadInput) {
    // These cover missing or misplaced padding, text after the padding, the URL-safe signs - and
    // _, and white space, which is refused and not skipped.
    for (const char* bad : {"Zg", "Zg=", "Zm9v!A==", "Zm-v", "Zm_v", "Z===", "Zg==Zg==", "=Zm9", "Zm 9v", "Zm9v\n",
                            "Zm9vYg=A"}) {
        EXPECT_EQ(Base64::Decode(bad), std::nullopt) << bad;
        std::vector<uint8_t> out;
        EXPECT_FALSE(Base64::TryDecode(bad, out)) << bad;
    }
}
