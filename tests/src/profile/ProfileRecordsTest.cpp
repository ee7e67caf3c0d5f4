// The text form of the profile records: what is written, how it reads back, and what bad text does.
#include "profile/CurrencyMovementsCollector.h"
#include "profile/ProfileRecords.h"
#include "support/EngineTest.h"

#include <gtest/gtest.h>

using namespace Quorvane::Talewind;

namespace {

// Checks how RecordJson turns profile records into text and back, and that a failed read leaves
// the target record unchanged. The tests pin exact texts and numbers, so a change in member order,
// defaults, name matching or date format shows up here. The time helpers beside the records are
// covered too: movement times, file times and the names of user id types.
class ProfileRecordsTest : public testsupport::EngineTest {};

TEST_F(ProfileRecordsTest, ANewProfileWritesEveryMemberInOrderWithNullForTheMissingVersion) {
    EXPECT_EQ(RecordJson::ToText(PlayerProfileData{}),
              R"({"lastOpenedBook":0,"keysCount":0,"crystalsCount":0,"books":[],"memoryItems":[],"subscriptions":[],)"
              R"("offers":[],"version":null,"purchases":[],"actionsMarks":[],"timestamp":0})");
}

TEST_F(ProfileRecordsTest, AProfileReadsBackEqualWithItsListsAndDates) {
    PlayerProfileData profile;
    profile.lastOpenedBook = 3;
    profile.keysCount = 2;
    profile.crystalsCount = -5;
    auto book = std::make_shared<BookProfileData>();
    book->bookID = 3;
    book->chapter = 2;
    profile.books->push_back(book);
    profile.memoryItems = std::vector<std::string>{"rose", "key"};
    // A tick is 100 nanoseconds, so the 5 added ticks appear as .0000005 in the text, while the
    // second date, a whole second, is written without a fraction.
    profile.subscriptions->push_back({"crystals_0", base::DateTime(2021, 3, 1, 10, 20, 30, base::DateTimeKind::Utc).AddTicks(5),
                                      base::DateTime(2021, 3, 2, 0, 0, 0, base::DateTimeKind::Utc)});
    profile.offers->push_back({7, true});
    profile.version = "1.4.0";
    // A list without a value is written as null and must read back without a value, not as an
    // empty list.
    profile.purchases = std::nullopt;
    profile.timestamp = 1614594030;

    const std::string text = RecordJson::ToText(profile);
    EXPECT_NE(text.find(R"("startDate":"2021-03-01T10:20:30.0000005Z","lastTimeRewardTaken":"2021-03-02T00:00:00Z")"), std::string::npos)
        << text;
    PlayerProfileData back;
    RecordJson::FromText(text, back);
    EXPECT_EQ(back, profile);
    EXPECT_EQ((*back.subscriptions)[0].startDate.Kind(), base::DateTimeKind::Utc);
    EXPECT_FALSE(back.purchases.has_value());
    EXPECT_EQ(RecordJson::ToText(back), text);
}

struct ReadCase {
    const char* name;
    const char* text;
    int32_t crystals;
    bool purchasesPresent;
    size_t purchases;
};

class ProfileReadTest : public ProfileRecordsTest, public ::testing::WithParamInterface<ReadCase> {};

TEST_P(ProfileReadTest, MembersMatchExactlyThenIgnoringCaseAndUnknownOnesAreSkipped) {
    const ReadCase& c = GetParam();
    PlayerProfileData profile;
    RecordJson::FromText(c.text, profile);
    EXPECT_EQ(profile.crystalsCount, c.crystals);
    EXPECT_EQ(profile.purchases.has_value(), c.purchasesPresent);
    // The size is compared only when the list is there. In exactWins both spellings occur and the
    // exact one supplies the 6; in unknownSkipped "purchasez" is no match, so purchases keeps its
    // default empty list.
    if (profile.purchases) { EXPECT_EQ(profile.purchases->size(), c.purchases); }
    // Only the nullLists row sets actionsMarks to null; the other rows do not mention it, so its
    // default list must survive the read.
    ASSERT_TRUE(profile.actionsMarks.has_value() || std::string(c.name) == "nullLists");
}

INSTANTIATE_TEST_SUITE_P(
    Texts, ProfileReadTest,
    ::testing::Values(ReadCase{"exact", R"({"crystalsCount":4,"purchases":["a"]})", 4, true, 1},
                      ReadCase{"otherCase", R"({"CRYSTALSCOUNT":5,"Purchases":["a","b"]})", 5, true, 2},
                      ReadCase{"exactWins", R"({"CrystalsCount":1,"crystalsCount":6})", 6, true, 0},
                      ReadCase{"unknownSkipped", R"({"crystalsCount":7,"hat":{"x":[1]},"purchasez":3})", 7, true, 0},
                      ReadCase{"absentListsEmpty", R"({})", 0, true, 0},
                      ReadCase{"nullLists", R"({"purchases":null,"actionsMarks":null})", 0, false, 0}),
    [](const ::testing::TestParamInfo<ReadCase>& info) { return std::string(info.param.name); });

TEST_F(ProfileRecordsTest, StaticDataReadsItsPascalCaseNamesAndCamelCaseOnes) {
    StaticData pascal, camel;
    // This text uses the names as the records declare them, and the next one flips the first
    // letter at each level. Both must fill the same values, which shows that the looser match also
    // reaches nested records.
    RecordJson::FromText(R"({"KeysDefaultValue":3,"FreeCrystalsData":{"adPeriodHours":2.5,"reward":{"crystalsCount":5}}})", pascal);
    RecordJson::FromText(R"({"keysDefaultValue":3,"freeCrystalsData":{"AdPeriodHours":2.5,"Reward":{"CrystalsCount":5}}})", camel);
    for (const StaticData* rules : {&pascal, &camel}) {
        EXPECT_EQ(rules->KeysDefaultValue, 3);
        ASSERT_TRUE(rules->FreeCrystalsData && rules->FreeCrystalsData->reward);
        EXPECT_FLOAT_EQ(rules->FreeCrystalsData->adPeriodHours, 2.5f);
        EXPECT_EQ(rules->FreeCrystalsData->reward->crystalsCount, 5);
        EXPECT_EQ(rules->FreeKeysData, nullptr);
    }
    EXPECT_EQ(RecordJson::ToText(StaticData{}),
              R"({"KeysDefaultValue":0,"CrystalsDefaultValue":0,"Subscriptions":[],"FreeKeysData":null,"FreeCrystalsData":null,)"
              R"("PrivacyPolicyURL":"","TermsOfServiceURL":"","MinimalPlayableVersion":"","ChapterRewardCrystals":0})");
}

TEST_F(ProfileRecordsTest, MovementTimesAreUtcWithSevenFractionDigits) {
    const base::DateTime utc(2021, 3, 1, 10, 20, 30, base::DateTimeKind::Utc);
    EXPECT_EQ(CurrencyMovementsCollector::MovementTime(utc.AddTicks(1234567)), "2021-03-01T10:20:30.1234567Z");
    EXPECT_EQ(CurrencyMovementsCollector::MovementTime(utc), "2021-03-01T10:20:30.0000000Z");
    // The local time is turned back to UTC before it is written, so the result does not depend on
    // the time zone of the machine.
    const base::DateTime local = utc.ToLocalTime();
    EXPECT_EQ(CurrencyMovementsCollector::MovementTime(local), "2021-03-01T10:20:30.0000000Z");
}

TEST_F(ProfileRecordsTest, BadTextFailsTheReadAndLeavesTheRecordAsItWas) {
    for (const char* text : {"not json", R"({"crystalsCount":4)", R"({"crystalsCount":"four"})", R"({"books":{}})", R"({"version":5})",
                             R"({"crystalsCount":99999999999})", R"({"subscriptions":[{"startDate":"someday"}]})", "[1,2]"}) {
        PlayerProfileData profile;
        profile.crystalsCount = 12;
        EXPECT_ANY_THROW(RecordJson::FromText(text, profile)) << text;
        // The value must still be 12 even where the text held a usable number before the error:
        // the unclosed {"crystalsCount":4 must not leave a 4 behind.
        EXPECT_EQ(profile.crystalsCount, 12) << text;
    }
}

TEST_F(ProfileRecordsTest, FileTimesCountFrom1601AndEarlierDatesHaveNone) {
    const base::DateTime moment(2021, 3, 1, 0, 0, 0, base::DateTimeKind::Utc);
    // File times count 100-nanosecond ticks from 1601. This date is 1614556800 seconds after 1970;
    // adding the 11644473600 seconds between 1601 and 1970 gives 13259030400, and times 10000000
    // gives the expected number. A default DateTime lies before 1601 and yields 0 instead of a
    // negative count.
    EXPECT_EQ(ToFileTimeUtc(moment), 132590304000000000);
    EXPECT_EQ(FromFileTimeUtc(132590304000000000), moment);
    EXPECT_EQ(ToFileTimeUtc(base::DateTime()), 0);
    // A known number gives its name, and an unknown one gives its own digits.
    EXPECT_EQ(UserIdTypesName(3), "VK");
    EXPECT_EQ(UserIdTypesName(42), "42");
}

} // namespace
