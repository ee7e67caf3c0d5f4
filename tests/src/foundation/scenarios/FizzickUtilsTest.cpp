/*
 * Pins the results of small helpers for versions, colors, number texts, time, screen size,
 * geometry, collections and random picks, mostly through tables of input and expected output. The
 * pure helpers use plain tests, whereas those that log or wait use the engine fixture, which
 * supplies the log and the step clock. Random helpers are checked by properties that hold for any
 * draw, or by counts over many draws.
 */
#include "foundation/scenarios/Extensions.h"
#include "foundation/scenarios/FizzickUtils.h"
#include "foundation/scenarios/TimeSpanExtension.h"
#include "foundation/ui/CTime.h"
#include "support/EngineTest.h"

#include "base/FormatException.h"
#include "base/Random.h"

#include <gtest/gtest.h>

using namespace Harrowby_::Fizzick::Misc;
using namespace Harrowby_::Fizzick::Extensions;
using Harrowby_::Fizzick::Misc::Version;

namespace {

TEST(ParseVersionTest, ReadsTwoOrThreePartsAndDropsLettersAndBlanks) {
    struct Case { const char* text; Version expected; };
    // Letters and blanks are removed before the split, so "release 2.10.3 beta" becomes "2.10.3".
    // An absent third part counts as 0, and a fourth part is ignored.
    for (const Case& c : {Case{"1.4", {1, 4, 0}}, Case{"release 2.10.3 beta", {2, 10, 3}}, Case{"1.2.3.4", {1, 2, 3}},
                          Case{"v0.9.12", {0, 9, 12}}}) {
        EXPECT_EQ(FizzickUtils::App::ParseVersion(c.text), c.expected) << c.text;
    }
}

TEST(ParseVersionTest, MalformedTextsRaiseAFormatError) {
    // A single part, an empty part, or a sign other than a dot fails. The trailing dash in
    // "1.2.3-" is an error too, since it is neither a letter nor a blank.
    for (const char* text : {"3", "", "1..2", "1.2-3", "1_2", "1.2.3-"}) {
        EXPECT_THROW(FizzickUtils::App::ParseVersion(text), base::FormatException) << text;
    }
}

TEST(IsVersionPlayableTest, TheFirstDifferingPartDecides) {
    struct Case { const char* needed; const char* app; bool playable; };
    // Parts compare as numbers from left to right: 1.10 is newer than 1.9.9 because 10 > 9, and
    // 1.5.0 runs on 2.0.0 because the first part already decides. Equal versions are playable.
    for (const Case& c : {Case{"1.5.0", "2.0.0", true}, Case{"1.4", "1.4.0", true}, Case{"1.4.1", "1.4", false},
                          Case{"2.0.1", "2.0.0", false}, Case{"1.10", "1.9.9", false}, Case{"1.9.9", "1.10", true}}) {
        EXPECT_EQ(FizzickUtils::App::IsVersionPlayable(c.needed, c.app), c.playable) << c.needed << " " << c.app;
    }
}

TEST(FromWebTest, ReadsPairsInOrderAndRejectsANumberSign) {
    engine::Color orange = FizzickUtils::Colors::FromWeb("FF8000");
    EXPECT_FLOAT_EQ(orange.r, 1);
    // The pair 80 is 128 in decimal, and 128 / 255 is about 0.502.
    EXPECT_NEAR(orange.g, 0.502, 0.001);
    EXPECT_FLOAT_EQ(orange.b, 0);
    EXPECT_FLOAT_EQ(orange.a, 1);
    // Channels without a pair stay 0 while alpha stays 1, so "ff" is opaque red and empty text is
    // opaque black.
    engine::Color red = FizzickUtils::Colors::FromWeb("ff");
    EXPECT_FLOAT_EQ(red.r, 1);
    EXPECT_FLOAT_EQ(red.g, 0);
    engine::Color black = FizzickUtils::Colors::FromWeb("");
    EXPECT_FLOAT_EQ(black.r + black.g + black.b, 0);
    EXPECT_FLOAT_EQ(black.a, 1);
    EXPECT_THROW(FizzickUtils::Colors::FromWeb("#FF8000"), base::FormatException);
    // A sign is refused as well, although a general number parser might accept it.
    EXPECT_THROW(FizzickUtils::Colors::FromWeb("-1"), base::FormatException);
}

TEST(FormatFloatTest, ScalesBySize) {
    struct Case { float value; const char* text; };
    // Below a thousand one decimal is kept if needed, so 5.25 gives "5.3". Above that the result
    // is a rounded whole number: 1500 / 1000 = 1.5 gives "2k". The unit is chosen before rounding,
    // which is why 999999 shows as "1000k" and not as "1m".
    for (const Case& c : {Case{5, "5"}, Case{5.25f, "5.3"}, Case{999, "999"}, Case{1500, "2k"}, Case{999999, "1000k"},
                          Case{2.5e6f, "3m"}, Case{1e22f, "10sp"}, Case{3e24f, "3sp"}}) {
        EXPECT_EQ(FizzickUtils::FormatFloat(c.value), c.text) << c.value;
    }
    // Values that are not finite have no digits to show and give empty text.
    EXPECT_EQ(FizzickUtils::FormatFloat(std::numeric_limits<float>::infinity()), "");
    EXPECT_EQ(FizzickUtils::FormatFloat(std::numeric_limits<float>::quiet_NaN()), "");
}

TEST(StringHelpersTest, NumbersBlanksAndCyrillic) {
    EXPECT_FLOAT_EQ(FizzickUtils::StringToFloat("1,5"), 1.5f);
    EXPECT_FLOAT_EQ(FizzickUtils::StringToFloat(" -2.25 "), -2.25f);
    EXPECT_THROW(FizzickUtils::StringToFloat("abc"), base::FormatException);
    // Each blank counts, not each gap: one after a and two after b.
    EXPECT_EQ(FizzickUtils::SpaceCount("a b  c"), 3);
    EXPECT_TRUE(FizzickUtils::String::DoesContainCyrillicSymbols("hello \xD0\x91"));  // U+0411
    EXPECT_TRUE(FizzickUtils::String::DoesContainCyrillicSymbols("\xD0\x81"));        // U+0401
    EXPECT_FALSE(FizzickUtils::String::DoesContainCyrillicSymbols("\xD1\x91"));       // U+0451 alone
    EXPECT_FALSE(FizzickUtils::String::DoesContainCyrillicSymbols("plain"));
    std::string random = FizzickUtils::String::RandomString(12);
    EXPECT_EQ(random.size(), 12u);
    // The content differs from run to run, so just the length and the allowed characters can be
    // checked.
    EXPECT_EQ(random.find_first_not_of("ABCDEFGHIJKLMNOPQRSTUVWXYZ0123456789"), std::string::npos);
}

TEST(TimeHelpersTest, UnixMillisecondsBothWays) {
    base::DateTime t(1970, 1, 1, 0, 0, 1, 500, base::DateTimeKind::Utc);
    // One second and 500 milliseconds after the start of 1970 is 1500. The way back takes the
    // number as text and must mark the date as UTC.
    EXPECT_EQ(FizzickUtils::Time::ConvertDateTimeToUnixTimestamp(t), 1500);
    base::DateTime back = FizzickUtils::Time::UnixTimestampToDateTime("1500");
    EXPECT_EQ(back.Ticks(), t.Ticks());
    EXPECT_EQ(back.Kind(), base::DateTimeKind::Utc);
    EXPECT_THROW(FizzickUtils::Time::UnixTimestampToDateTime("soon"), base::FormatException);
}

TEST(VirtualScreenTest, ScreenSizesMapToTheReferenceScreen) {
    struct Case { int w, h; engine::Vector2 expected; };
    // The results are whole numbers, cut down from the scaled size: 1334 * 1600 / 2000 = 1067.2
    // gives 1067, and 1334 * 1536 / 2048 = 1000.5 gives 1000. The tall 1080x1920 screen fits a
    // short side of 750, as 750 * 1920 / 1080 = 1333.3 gives 1333.
    for (const Case& c : {Case{1080, 1920, {750, 1333}}, Case{1600, 2000, {1067, 1334}}, Case{2000, 1600, {1334, 1067}},
                          Case{1536, 2048, {1000, 1334}}}) {
        EXPECT_EQ(FizzickUtils::UI::VirtualScreenSize(c.w, c.h), c.expected) << c.w << "x" << c.h;
    }
}

TEST(GeometryHelpersTest, PlaneDistancesAndProjection) {
    // The points differ by 3 in x and by 4 in both y and z. Leaving out y or z gives 9 + 16 = 25,
    // while a full distance would give 41.
    engine::Vector3 a{0, 5, 0}, b{3, 9, 4};
    EXPECT_FLOAT_EQ(FizzickUtils::Math::PlaneDistSquared(a, b), 25);
    EXPECT_FLOAT_EQ(FizzickUtils::Math::PlaneDistSquared2D(a, b), 25);
    // The distance is exactly 5, so these two lines fix the border case: it counts as farther, not
    // as closer.
    EXPECT_FALSE(FizzickUtils::Math::IsPlaneDistCloser(a, b, 5));
    EXPECT_TRUE(FizzickUtils::Math::IsPlaneDistFarther(a, b, 5));
    EXPECT_EQ(FizzickUtils::Math::GetProjection({1, 5}, {0, 0}, {2, 0}), engine::Vector2(1, 0));
    // Both ends of the segment coincide, so there is no direction to project on, and the shared
    // point is returned.
    EXPECT_EQ(FizzickUtils::Math::GetProjection({1, 5}, {2, 2}, {2, 2}), engine::Vector2(2, 2));
}

class ExtensionsTest : public testsupport::EngineTest {};

TEST_F(ExtensionsTest, GetRandomAndRemoveEmptiesAListThenWarns) {
    // Announced before the call that logs it, so that the fixture expects the message.
    ExpectLogged("Trying to get random from empty collection!");
    std::vector<int> list{7};
    EXPECT_EQ(IListExtension::GetRandomAndRemove(list), 7);
    EXPECT_TRUE(list.empty());
    // An empty list has nothing to return, so the caller gets a default-built element, 0 for int,
    // along with the log message.
    EXPECT_EQ(IListExtension::GetRandomAndRemove(list), 0);
    EXPECT_TRUE(log.Contains("Trying to get random from empty collection!"));
}

TEST_F(ExtensionsTest, ForEachPairVisitsPairsInOrder) {
    rx::ReactiveCollection<int> items;
    for (int i : {1, 2, 3}) items.Add(i);
    std::vector<std::pair<int, int>> pairs;
    ReactiveCollectionExtensions::ForEachPair(items, [&](int a, int b) { pairs.emplace_back(a, b); });
    // Each pair appears once, the earlier item first, and no item is paired with itself: three
    // items give three pairs.
    EXPECT_EQ(pairs, (std::vector<std::pair<int, int>>{{1, 2}, {1, 3}, {2, 3}}));
}

struct Weighted : Harrowby_::Fizzick::IWeighted {
    explicit Weighted(int w) : w(w) {}
    int Weight() const override { return w; }
    int w;
};

TEST_F(ExtensionsTest, WeightedPickNeverPicksAZeroWeight) {
    Weighted zero(0), one(1), two(2);
    std::vector<const Harrowby_::Fizzick::IWeighted*> items{&zero, &one, &two};
    int counts[2] = {0, 0};
    for (int i = 0; i < 300; ++i) {
        auto* picked = WeightExtension::GetRandomWeight(items);
        ASSERT_NE(picked, &zero);
        // The comparison turns into index 0 or 1, so counts[1] belongs to the item of weight two.
        ++counts[picked == &two];
    }
    // With weights 1 and 2, about 100 and 200 of the 300 draws are expected, a gap wide enough
    // that chance will hardly ever reverse it.
    EXPECT_GT(counts[1], counts[0]);
}

TEST_F(ExtensionsTest, RandomBoolEdgesAndEvery) {
    // A chance above 1 must come out true on each draw.
    for (int i = 0; i < 50; ++i) EXPECT_TRUE(BoolExtension::RandomBool(1.5f));
    std::vector<int> seen;
    IntExtension::Every(3, [&](int i) { seen.push_back(i); });
    // A negative count runs the action zero times, so seen still holds what the call for 3 added.
    IntExtension::Every(-1, [&](int i) { seen.push_back(i); });
    EXPECT_EQ(seen, (std::vector<int>{0, 1, 2}));
}

class TimeSpanAwaitTest : public testsupport::EngineTest {};

// The span is copied into the coroutine, but done is a bare pointer, so the flag must outlive the
// task.
engine::Task<void> WaitSpan(base::TimeSpan span, bool* done) {
    co_await TimeSpanExtension::GetAwaiter(span);
    *done = true;
}

TEST_F(TimeSpanAwaitTest, AwaitingASpanResumesOnTheStepClock) {
    bool done = false;
    engine::Task<void> t = WaitSpan(base::TimeSpan::FromSeconds(1), &done);
    // Nine steps reach 0.9 seconds, short of the span. Two more reach 1.1, so the test does not
    // depend on whether ten sums of 0.1 make exactly 1.
    Step(9, 0.1);
    EXPECT_FALSE(done);
    Step(2, 0.1);
    EXPECT_TRUE(done);
}

TEST(CTimeTest, TheBaseContractGivesTheEarliestDateAndKeepsPortsFromTheStart) {
    Quorvane::Talewind::CTime time;
    EXPECT_EQ(time.Time().Ticks(), base::DateTime::MinValue.Ticks());
    std::vector<int64_t> seen;
    time.SetBaseTime.Subscribe([&](const base::DateTime& d) { seen.push_back(d.Ticks()); });
    // The base class does nothing with the date itself; the port hands it to the subscriber and
    // can be used right after construction.
    time.SetBaseTime.Execute(base::DateTime(2026, 1, 2));
    EXPECT_EQ(seen, (std::vector<int64_t>{base::DateTime(2026, 1, 2).Ticks()}));
    Quorvane::Talewind::CTime::InputAttribute in;
    Quorvane::Talewind::CTime::OutputAttribute out("described");
    EXPECT_EQ(in.Description(), "");
    EXPECT_EQ(out.Description(), "described");
}

} // namespace
