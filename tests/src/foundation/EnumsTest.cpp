/*
 * Checks both directions between enum members and text. A member may carry its own text, which
 * differs from its name; GetEnumValue falls back to the name, while GetStringValue gives an empty
 * string. Reading text back accepts own texts, names and numbers, and unknown text gives a
 * fallback with one warning.
 */
#include "foundation/utilities/Enums.h"

#include "LogFixture.h"
#include "TestRecords.h"

namespace foundation_tests {
namespace {

using namespace Nimbrel::Utilities;

class EnumsTest : public LoggedTest {};

TEST_F(EnumsTest, MemberTexts) {
    EXPECT_EQ(Utils::GetEnumValue(Mood::Happy), "Happy");
    // A value without a member is written as its number, and the cases below read "3" back to the
    // same value.
    EXPECT_EQ(Utils::GetEnumValue(static_cast<Mood>(3)), "3");
    EXPECT_EQ(Utils::GetEnumValue(Tone::Loud), "LOUD!");
    EXPECT_EQ(Utils::GetEnumValue(Tone::Plain), "Plain");
    EXPECT_EQ(StringValue::GetStringValue(Tone::Soft), "soft");
    EXPECT_EQ(StringValue::GetStringValue(Mood::Calm), "");
    EXPECT_EQ(StringValue::GetStringValue(static_cast<Tone>(9)), "");
}

TEST_F(EnumsTest, MembersFromText) {
    struct Case {
        const char* text;
        Mood expected;
        size_t warnings;
    };
    const Case cases[] = {
        {"Angry", Mood::Angry, 0}, {"5", Mood::Angry, 0}, {"3", static_cast<Mood>(3), 0},
        {"", Mood::Calm, 0},       // every member's own text is "": the lowest value
        {"angry", Mood::Calm, 1},  // names are exact
        {"Sleepy", Mood::Calm, 1},
    };
    for (const auto& c : cases) {
        log.Clear();
        EXPECT_EQ(Utils::GetEnumMember<Mood>(c.text), c.expected) << c.text;
        EXPECT_EQ(Warnings(), c.warnings) << c.text;
    }
    // The log is cleared at the start of each case, so this reads what the last one left; "Sleepy"
    // has to stay at the end of the table.
    EXPECT_TRUE(log.Contains("Sleepy not found in foundation_tests::Mood"));
}

TEST_F(EnumsTest, OwnTextsComeFirstAndEmptyTextIsTheLowestMemberWithoutOne) {
    EXPECT_EQ(Utils::GetEnumMember<Tone>("LOUD!"), Tone::Loud);
    EXPECT_EQ(Utils::GetEnumMember<Tone>("Loud"), Tone::Loud);
    EXPECT_EQ(Utils::GetEnumMember<Tone>(""), Tone::Plain);
    EXPECT_EQ(Utils::GetEnumMember<Tone>("nothing"), static_cast<Tone>(0));
    // The single warning belongs to "nothing": the three lookups before it, by own text, by name
    // and by empty text, are silent.
    EXPECT_EQ(Warnings(), 1u);
}

} // namespace
} // namespace foundation_tests
