/*
 * Checks a signed time span counted in ticks: its parts, factories, arithmetic, text output and
 * parsing. Spans are built from parts or factories and compared by value, and the last test sends
 * ToString output through Parse to tie the two text directions together. Failures come in two
 * kinds, std::overflow_error when a span cannot hold the result and FormatException for a bad
 * pattern or text. TryParse returns false instead.
 */
#include "base/FormatException.h"
#include "base/TimeSpan.h"

#include <gtest/gtest.h>

#include <cmath>
#include <stdexcept>

using base::TimeSpan;

TEST(TimeSpan, ComponentsCarryTheSignOfTheSpan) {
    const TimeSpan t(1, 2, 3, 4, 567);
    EXPECT_EQ(t.Days(), 1);
    EXPECT_EQ(t.Hours(), 2);
    EXPECT_EQ(t.Minutes(), 3);
    EXPECT_EQ(t.Seconds(), 4);
    EXPECT_EQ(t.Milliseconds(), 567);
    EXPECT_DOUBLE_EQ(t.TotalHours(), 26.0 + 3.0 / 60 + 4.567 / 3600);
    const TimeSpan n = -t;
    EXPECT_EQ(n.Days(), -1);
    EXPECT_EQ(n.Hours(), -2);
    EXPECT_EQ(n.Milliseconds(), -567);
    EXPECT_EQ(n.Duration(), t);
}

TEST(TimeSpan, FactoriesRoundToTheNearestTick) {
    EXPECT_EQ(TimeSpan::FromSeconds(0.5).Ticks(), 5'000'000);
    // A tick is 100 ns. 0.3 has no exact binary form, so cutting off the fraction instead of
    // rounding could lose one.
    EXPECT_EQ(TimeSpan::FromSeconds(0.3).Ticks(), 3'000'000);
    EXPECT_EQ(TimeSpan::FromMilliseconds(1.5).Ticks(), 15'000);
    EXPECT_EQ(TimeSpan::FromHours(-1.5), -TimeSpan(1, 30, 0));
    EXPECT_EQ(TimeSpan::FromDays(1), TimeSpan(24, 0, 0));
    EXPECT_EQ(TimeSpan::FromMinutes(2).TotalSeconds(), 120.0);
}

TEST(TimeSpan, OverflowAndNaNThrow) {
    // A day has 8.64e11 ticks, so 1e12 days is far beyond the 64-bit limit of about 9.22e18.
    EXPECT_THROW(TimeSpan::FromDays(1e12), std::overflow_error);
    EXPECT_THROW(TimeSpan::FromSeconds(std::nan("")), std::overflow_error);
    EXPECT_THROW(TimeSpan::MaxValue + TimeSpan(1), std::overflow_error);
    EXPECT_THROW(-TimeSpan::MinValue, std::overflow_error);
}

TEST(TimeSpan, ArithmeticAndOrder) {
    const TimeSpan a = TimeSpan::FromSeconds(90);
    const TimeSpan b = TimeSpan::FromMinutes(1);
    EXPECT_EQ(a - b, TimeSpan::FromSeconds(30));
    EXPECT_EQ(a + b, TimeSpan::FromSeconds(150));
    EXPECT_EQ(a * 2.0, TimeSpan::FromSeconds(180));
    EXPECT_DOUBLE_EQ(a / b, 1.5);
    EXPECT_LT(b, a);
    EXPECT_EQ(TimeSpan::Compare(a, b), 1);
    EXPECT_EQ(TimeSpan::Compare(b, b), 0);
}

TEST(TimeSpan, StandardAndCustomFormats) {
    const TimeSpan t(1, 2, 3, 4, 500);
    struct Case {
        TimeSpan span;
        const char* format;
        const char* text;
    };
    // c writes days and a fraction only when they are not zero. c and G fill the fraction to seven
    // digits where g drops trailing zeros, and custom patterns make the same choice: half a second
    // gives 500 with fff and 5 with FFF.
    const Case cases[] = {
        {t, "c", "1.02:03:04.5000000"},
        {-t, "c", "-1.02:03:04.5000000"},
        {TimeSpan(0, 5, 7), "c", "00:05:07"},
        {t, "g", "1:2:03:04.5"},
        {t, "G", "1:02:03:04.5000000"},
        {t, "hh\\:mm\\:ss", "02:03:04"},
        {TimeSpan(0, 5, 7), "mm\\:ss", "05:07"},
        {t, "dd", "01"},
        {t, "d'd 'h'h'", "1d 2h"},
        {t, "ss\\.fff", "04.500"},
        {t, "ss\\.FFF", "04.5"},
        {-t, "hh\\:mm", "02:03"},  // custom patterns carry no sign
    };
    for (const Case& c : cases) {
        EXPECT_EQ(c.span.ToString(c.format), c.text) << c.format;
    }
    EXPECT_EQ(t.ToString(), "1.02:03:04.5000000");
}

TEST(TimeSpan, CustomFormatRefusesUnescapedSeparators) {
    // A separator in a custom pattern has to be escaped with a backslash or quoted; three h and an
    // open quote are refused too.
    EXPECT_THROW(TimeSpan(1, 2, 3).ToString("hh:mm:ss"), base::FormatException);
    EXPECT_THROW(TimeSpan(1, 2, 3).ToString("hhh"), base::FormatException);
    EXPECT_THROW(TimeSpan(1, 2, 3).ToString("'open"), base::FormatException);
}

TEST(TimeSpan, ParsesClockAndDayForms) {
    struct Case {
        const char* text;
        TimeSpan expected;
    };
    const Case cases[] = {
        {"01:02:03", TimeSpan(1, 2, 3)},
        {"1.02:03:04", TimeSpan(1, 2, 3, 4)},
        {"  -00:00:30 ", -TimeSpan::FromSeconds(30)},
        {"10:20", TimeSpan(10, 20, 0)},
        {"3", TimeSpan::FromDays(3)},
        {"00:00:01.25", TimeSpan::FromMilliseconds(1250)},
        {"00:00:00.0000001", TimeSpan(1)},
        {"10675199.02:48:05.4775807", TimeSpan::MaxValue},
    };
    for (const Case& c : cases) {
        TimeSpan parsed;
        ASSERT_TRUE(TimeSpan::TryParse(c.text, parsed)) << c.text;
        EXPECT_EQ(parsed, c.expected) << c.text;
    }
    // Hours stop at 23 and minutes at 59, and a fraction has at most seven digits. 10675199 days
    // alone would fit, but the 23 hours push the last text past the maximum, which ends at
    // 02:48:05.
    for (const char* bad : {"", "24:00:00", "01:60", "1:2:3:4", "a", "01:02:", "1.", "00:00:00.12345678", "11111111", "99999999.00:00", "10675199.23:00:00"}) {
        TimeSpan parsed = TimeSpan(42);
        EXPECT_FALSE(TimeSpan::TryParse(bad, parsed)) << bad;
        EXPECT_EQ(parsed, TimeSpan(42)) << bad;
    }
    EXPECT_THROW(TimeSpan::Parse("x"), base::FormatException);
}

TEST(TimeSpan, ConstantFormParsesBack) {
    for (const TimeSpan t : {TimeSpan(1, 2, 3, 4, 5), -TimeSpan(0, 0, 59), TimeSpan(123'456'789), TimeSpan::Zero}) {
        EXPECT_EQ(TimeSpan::Parse(t.ToString()), t) << t.ToString();
    }
}
