/*
 * Checks when offers are active, what they cost and what they grant, and how profile migrations
 * match versions and hold their actions. The fixture loads the library before each of its tests,
 * which then pick offers by id and pass in the current time, the profile lookup and the purchases
 * as arguments, so no real clock or saved profile takes part. Odd cases are built in code or read
 * from short JSON texts. The version range test needs no library and stands outside the fixture.
 */
#include "LibraryFolder.h"

#include "ink/BookProfileData.h"
#include "ink/library/LibraryManager.h"

namespace Quorvane::Talewind {
namespace {

using base::DateTime;

class OfferTest : public LibraryFolderTest {
protected:
    // The base SetUp must come first: it copies the configs and points the data path at them, and
    // Load reads from there.
    void SetUp() override {
        LibraryFolderTest::SetUp();
        manager.Load();
    }
    // There is no null check, so the id has to exist in the fixture library.
    const LibOffer& Offer(int32_t id) const { return *manager.GetOfferByID(id); }
    LibraryManager manager;
};

TEST_F(OfferTest, ConditionsAndRewardsAreReadByTheirTypeInAnyMemberOrder) {
    const LibOffer& summer = Offer(10);
    ASSERT_TRUE(summer.timeCondition.value.has_value());
    EXPECT_EQ(summer.timeCondition.value->startTime, LibDateTime(2026, 6, 1, 0, 0, 0));
    EXPECT_EQ(summer.timeCondition.value->endTime, LibDateTime(2026, 8, 31, 0, 0, 0));
    ASSERT_TRUE(summer.rewardWear.value.has_value());
    EXPECT_EQ(summer.rewardWear.value->dressid, 12);
    EXPECT_EQ(summer.rewardWear.value->hairColorIdx, 2);
    EXPECT_FALSE(summer.rewardAccessory.value.has_value());
    EXPECT_EQ(summer.price, 100);
    EXPECT_TRUE(summer.popupAutoShow);

    const LibOffer& progress = Offer(11);
    ASSERT_TRUE(progress.bookProgressCondition.value.has_value());
    EXPECT_EQ(progress.bookProgressCondition.value->chapterIdx, 2);
    ASSERT_TRUE(progress.rewardAccessory.value.has_value());
    EXPECT_EQ(progress.rewardAccessory.value->accessoryId, 15);

    struct Case {
        const char* json;
        bool read;
    };
    // The type may come after the other members, and a missing type is taken as time. Another type
    // or a null leaves the condition empty without an error.
    const std::vector<Case> cases = {
        {R"({"timeCondition":{"startTime":{"year":2026},"type":0}})", true},
        {R"({"timeCondition":{"startTime":{"year":2026}}})", true},
        {R"({"timeCondition":{"type":1,"bookId":3}})", false},
        {R"({"timeCondition":{"type":2}})", false},
        {R"({"timeCondition":null})", false},
    };
    for (const auto& c : cases) {
        // A new offer for each case, so that a condition read earlier cannot make a later case
        // pass.
        LibOffer offer;
        RecordJson::FromText(c.json, offer);
        EXPECT_EQ(offer.timeCondition.value.has_value(), c.read) << c.json;
        if (c.read) { EXPECT_EQ(offer.timeCondition.value->type, OfferConditionType::Time); }
    }
    LibOffer offer;
    // A type of the wrong JSON kind is an error, unlike a number that names a different condition.
    EXPECT_THROW(RecordJson::FromText(R"({"timeCondition":{"type":"time"}})", offer), RecordJson::ReadError);
}

TEST_F(OfferTest, ATimeWindowExcludesItsStartAndItsEnd) {
    const LibOffer& summer = Offer(10);
    // Both limits are strict. The window from 1 June to 31 August opens one second after midnight
    // on 1 June and has its last active second at 23:59:59 on 30 August, so 31 August itself is
    // outside.
    const std::vector<std::pair<DateTime, bool>> cases = {
        {DateTime(2026, 6, 1, 0, 0, 0), false},  {DateTime(2026, 6, 1, 0, 0, 1), true},
        {DateTime(2026, 8, 30, 23, 59, 59), true}, {DateTime(2026, 8, 31, 0, 0, 0), false},
        {DateTime(2025, 7, 1, 0, 0, 0), false},
    };
    for (const auto& [now, active] : cases) EXPECT_EQ(summer.IsActive(now, nullptr), active) << now.ToString("s");
}

TEST_F(OfferTest, OffersWithoutAConditionAreNeverActive) {
    const DateTime now(2026, 7, 1, 0, 0, 0);
    EXPECT_FALSE(Offer(12).IsActive(now, nullptr)) << "no conditionType";
    // Here conditionType names a kind whose condition was never filled in, and IsActive has to
    // answer false instead of reading the empty value.
    LibOffer timeWithoutWindow;
    timeWithoutWindow.conditionType = OfferConditionType::Time;
    EXPECT_FALSE(timeWithoutWindow.IsActive(now, nullptr));
    LibOffer progressWithoutCondition;
    progressWithoutCondition.conditionType = OfferConditionType::BookProgress;
    EXPECT_FALSE(progressWithoutCondition.IsActive(now, [](int32_t) { return nullptr; }));
}

TEST_F(OfferTest, AnInvalidDateMakesTheWindowInactiveWithAWarning) {
    EXPECT_FALSE(LibDateTime().DateTime().has_value()) << "all zeros are no date";
    // Dates out of range are refused, not carried over: 30 February does not become 2 March, and
    // hour 24 does not become the next day.
    EXPECT_FALSE(LibDateTime(2026, 2, 30, 0, 0, 0).DateTime().has_value());
    EXPECT_FALSE(LibDateTime(2026, 1, 1, 24, 0, 0).DateTime().has_value());
    EXPECT_EQ(LibDateTime(2026, 2, 28, 23, 59, 59).DateTime(), DateTime(2026, 2, 28, 23, 59, 59));

    LibOffer offer(42);
    // Only the end is invalid, with month 13, yet that closes the whole window. The warning
    // carries the offer's id, so the faulty entry can be found in the file.
    RecordJson::FromText(R"({"id":42,"conditionType":0,"timeCondition":{"startTime":{"year":2026,"month":1,"day":1},)"
                         R"("endTime":{"year":2026,"month":13,"day":1}}})",
                         offer);
    EXPECT_FALSE(offer.IsActive(DateTime(2026, 6, 1, 0, 0, 0), nullptr));
    EXPECT_EQ(log.Count(engine::LogType::Warning, "[LibOffer] Offer 42:"), 1u);
    // Writing keeps the invalid numbers as they were read, fills the omitted time members with 0
    // and gives null for the computed DateTime. The valid start gets its ISO text in the same
    // place.
    EXPECT_NE(RecordJson::ToText(*offer.timeCondition.value).find(R"("month":13,"day":1,"hour":0,"minute":0,"second":0,"DateTime":null})"),
              std::string::npos);
    EXPECT_NE(RecordJson::ToText(*offer.timeCondition.value).find(R"("DateTime":"2026-01-01T00:00:00")"),
              std::string::npos);
}

TEST_F(OfferTest, ABookProgressOfferIsActiveOnceTheChapterIsReached) {
    const LibOffer& progress = Offer(11);
    const DateTime now(2026, 7, 1, 0, 0, 0);
    // The offer asks for chapter 2, so 1 is too early, 2 is just enough and 5 still counts.
    for (const auto& [chapter, active] : std::vector<std::pair<int32_t, bool>>{{1, false}, {2, true}, {5, true}}) {
        BookProfileData profile;
        profile.bookID = 1;
        profile.chapter = chapter;
        // Starts at 0, which is not the expected book id, so a lookup that is never made shows up
        // as a failure.
        int32_t asked = 0;
        EXPECT_EQ(progress.IsActive(now, [&](int32_t book) { asked = book; return &profile; }), active) << chapter;
        EXPECT_EQ(asked, 1);
    }
    // A book without a profile counts as not reached.
    EXPECT_FALSE(progress.IsActive(now, [](int32_t) { return nullptr; }));
}

TEST_F(OfferTest, AMultiOfferCostsItsPricePlusTheUnboughtSubOffersLessTheDiscount) {
    const LibOffer& bundle = Offer(13);
    const auto& offers = manager.Offers();
    ASSERT_EQ(bundle.SubOffers(offers).size(), 3u);
    // Offer 13 costs 100 itself and holds offers 10, 11 and 12. With 10 bought, 50 for offer 11
    // and 60 for offer 12 are added, and the discount of 10 comes off for each of these two, which
    // makes 190.
    EXPECT_EQ(bundle.PriceFor(offers, {{10, true}}), 100 + 50 + 60 - 2 * 10);
    EXPECT_EQ(bundle.PriceFor(offers, {{10, true}, {11, true}}), 100 + 60) << "one left: no discount";
    // An entry with false counts as unbought, so the result is the same as with no entry for 11.
    EXPECT_EQ(bundle.PriceFor(offers, {{10, true}, {11, false}}), 100 + 50 + 60 - 2 * 10) << "not consumed";
    // With every sub-offer bought, just the bundle's own price is left. An offer without
    // sub-offers, like 12 below, also costs its own price.
    EXPECT_EQ(bundle.PriceFor(offers, {{10, true}, {11, true}, {12, true}}), 100);
    EXPECT_EQ(Offer(12).PriceFor(offers, {}), 60);
}

TEST_F(OfferTest, RewardsGrantOnlyIdsAboveZero) {
    BookProfileData profile;
    // Dress 14 is owned beforehand, so the grant has a duplicate to leave out.
    profile.purchasedDresses = {14};
    profile.equipment = Equipment();
    profile.equipment->hairID = 7;
    Offer(10).rewardWear.value->GrantTo(profile);
    EXPECT_EQ(profile.purchasedDresses, (std::vector<int32_t>{14, 12})) << "each id once";
    EXPECT_TRUE(profile.purchasedHairs.empty()) << "hairId 0 grants nothing";
    EXPECT_EQ(profile.equipment->bodyID, 14);
    EXPECT_EQ(profile.equipment->wearID, 12);
    EXPECT_EQ(profile.equipment->hairID, 7);
    // The reward names hair colour 2, but the colour is applied only together with a hair, and its
    // hair id is 0. The hair 7 worn before therefore stays as well.
    EXPECT_EQ(profile.equipment->hairColor, 0);

    OfferRewardWear hair;
    hair.hairId = 4;
    hair.hairColorIdx = 2;
    // Without equipment the purchase is still recorded, but no outfit is created to put it on.
    BookProfileData withoutOutfit;
    hair.GrantTo(withoutOutfit);
    EXPECT_EQ(withoutOutfit.purchasedHairs, (std::vector<int32_t>{4}));
    EXPECT_FALSE(withoutOutfit.equipment.has_value());

    Offer(11).rewardAccessory.value->GrantTo(withoutOutfit);
    // A default reward has no id above zero, so the purchases keep just the 15 granted on the line
    // before.
    OfferRewardAccessory none;
    none.GrantTo(withoutOutfit);
    EXPECT_EQ(withoutOutfit.purchasedDresses, (std::vector<int32_t>{15}));
}

TEST_F(OfferTest, KindsAreMadeByType) {
    // The factory returns a pointer to the base type, so the cast is what proves which kind was
    // made. The temporary owner lives until the end of the statement, long enough for the check.
    EXPECT_NE(dynamic_cast<OfferTimeCondition*>(OfferCondition::CreateByType(OfferConditionType::Time).get()), nullptr);
    EXPECT_NE(dynamic_cast<OfferBookProgressCondition*>(OfferCondition::CreateByType(OfferConditionType::BookProgress).get()),
              nullptr);
    EXPECT_EQ(OfferCondition::CreateByType(OfferConditionType::None), nullptr);
    auto wear = OfferReward::CreateByType(OfferRewardType::Wear);
    ASSERT_NE(dynamic_cast<OfferRewardWear*>(wear.get()), nullptr);
    EXPECT_EQ(static_cast<OfferRewardWear&>(*wear).dressid, -1);
    EXPECT_NE(dynamic_cast<OfferRewardAccessory*>(OfferReward::CreateByType(OfferRewardType::AccessoryChange).get()), nullptr);
    EXPECT_EQ(OfferReward::CreateByType(OfferRewardType::None), nullptr);

    // A new window starts and ends at the same valid moment. As both limits are excluded, no time
    // lies inside it until the dates are set.
    OfferTimeCondition window;
    EXPECT_EQ(window.startTime, window.endTime);
    EXPECT_TRUE(window.startTime.DateTime().has_value());
    // The id is one past the highest offer, 13 + 1 = 14. Name and price are copied, but the time
    // condition is not, so a copy needs its own.
    LibOffer copy(Offer(10), *manager.Offers().offers);
    EXPECT_EQ(copy.id, 14);
    EXPECT_EQ(copy.name, "Summer");
    EXPECT_EQ(copy.price, 100);
    EXPECT_FALSE(copy.timeCondition.value.has_value());
}

TEST(ProfileVersionTest, VersionTextsInsideTheRanges) {
    LibProfileVersion range;
    // Each range includes its lower bound and excludes its upper one: major 1 passes and 2 fails,
    // patch 0 to 100 takes 7 but not 100.
    range.major = {1, 2};
    range.minor = {4, 5};
    range.patch = {0, 100};
    // A fourth part is allowed and does not affect the result, but a fifth is refused. "1.4" fails
    // although the patch range begins at 0, so a missing patch is not read as 0. Signs, letters,
    // empty parts and numbers too large to hold give false and do not throw.
    const std::vector<std::pair<const char*, bool>> cases = {
        {"1.4.7", true},  {"1.4.7.3", true}, {"1.4", false},   {"1.5.0", false}, {"2.4.0", false},
        {"1.4.100", false}, {"word", false}, {"", false},      {"1", false},     {"1.4.7.3.1", false},
        {"1..7", false},  {"1.4.x", false},  {"1.4.-7", false}, {"1.4.99999999999", false},
    };
    for (const auto& [text, passes] : cases) EXPECT_EQ(range.Check(text), passes) << text;

    // Default ranges let none of these versions through, not even 0.0.0, so a rule has to state
    // its ranges to match.
    LibProfileVersion defaults;
    for (const char* text : {"0.0.0", "0.0", "1.4.7"}) EXPECT_FALSE(defaults.Check(text)) << text;
}

TEST_F(OfferTest, MigrationRulesReadTheirActions) {
    const LibProfileMigration& rule = *manager.GetProfileMigrationByID(1);
    EXPECT_TRUE(rule.fromVersion.Check("1.4.7"));
    EXPECT_TRUE(rule.toVersion.Check("2.10"));
    ASSERT_EQ(rule.actions.size(), 2u);
    EXPECT_EQ(rule.actions[0].type, LibMigrationAction::ActionType::RestartChapter);
    EXPECT_EQ(rule.actions[0].restartChapter->chapterIdx, 3);
    EXPECT_EQ(rule.actions[1].bookId, 1) << "an action without bookId acts on book 1";
    EXPECT_FALSE(rule.actions[1].restartChapter.has_value());

    using ActionType = LibMigrationAction::ActionType;
    // A new action is ready for use with book 1 and chapter 1 filled in.
    const LibMigrationAction restart = LibProfileMigration::CreateActionByType(ActionType::RestartChapter);
    EXPECT_EQ(restart.bookId, 1);
    ASSERT_TRUE(restart.restartChapter.has_value());
    EXPECT_EQ(restart.restartChapter->chapterIdx, 1);
    EXPECT_EQ(LibProfileMigration::CreateActionByType(ActionType::RestartBook).type, ActionType::RestartBook);
    // A value outside the enum gives an action of type None instead of an error.
    EXPECT_EQ(LibProfileMigration::CreateActionByType(static_cast<ActionType>(9)).type, ActionType::None);

    // The copy gets the next free id, 1 + 1 = 2, and keeps the version ranges and each action's
    // book. Its first action loses the chapter 3 of the source, so the chapter must be set again
    // before use.
    LibProfileMigration copy(rule, manager.ProfileMigrations().migrations);
    EXPECT_EQ(copy.id, 2);
    EXPECT_EQ(copy.fromVersion, rule.fromVersion);
    EXPECT_EQ(copy.actions.at(0).bookId, 2);
    EXPECT_FALSE(copy.actions.at(0).restartChapter.has_value()) << "the chapter action is not copied";
}

} // namespace
} // namespace Quorvane::Talewind
