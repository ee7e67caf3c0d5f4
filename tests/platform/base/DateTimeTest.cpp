/*
 * Pins down a date type that stores 100 ns ticks since year 1 together with a kind (UTC, local or
 * unspecified). The tests go from calendar arithmetic and Unix time to zone conversion, formatting
 * and parsing, and the later ones feed formatted text back into the parsers. Local time depends on
 * the process-wide TZ variable, so tests that check exact local results create a LocalZone before
 * they convert anything.
 */
#include "base/DateTime.h"
#include "base/FormatException.h"

#include <gtest/gtest.h>

#include <cstdlib>
#include <ctime>
#include <stdexcept>
#include <string>

using base::DateTime;
using base::DateTimeKind;
using base::DateTimeStyles;
using base::TimeSpan;

namespace {

// Runs a test body in a fixed local zone and restores the previous one.
class LocalZone {
public:
    explicit LocalZone(const char* tz) {
        const char* old = std::getenv("TZ");
        // Whether TZ was set at all is remembered apart from its value, since an unset variable
        // has to be unset again and not left empty. The text is copied because setenv may
        // invalidate the pointer from getenv.
        _had = old != nullptr;
        if (_had) _old = old;
        setenv("TZ", tz, 1);
        // The C library keeps its zone data between calls; tzset makes it read the changed
        // variable.
        tzset();
    }
    ~LocalZone() {
        if (_had) setenv("TZ", _old.c_str(), 1);
        else unsetenv("TZ");
        tzset();
    }

private:
    bool _had = false;
    std::string _old;
};

} // namespace

TEST(DateTime, TicksCountFromYearOne) {
    EXPECT_EQ(DateTime::MinValue.Ticks(), 0);
    EXPECT_EQ(DateTime::MinValue.Year(), 1);
    // A millisecond has 10000 ticks, so 9999 more ticks after .999 reach the last tick of the year
    // 9999.
    EXPECT_EQ(DateTime::MaxValue, DateTime(9999, 12, 31, 23, 59, 59, 999) + TimeSpan(9999));
    EXPECT_EQ(DateTime(1970, 1, 1).Ticks(), DateTime::UnixEpochTicks);
    // This is 738949 whole days of 864000000000 ticks each.
    EXPECT_EQ(DateTime(2024, 3, 5).Ticks(), 638'451'936'000'000'000);
}

TEST(DateTime, CalendarComponents) {
    const DateTime d(2024, 2, 29, 23, 59, 58, 250, DateTimeKind::Utc);
    EXPECT_EQ(d.Year(), 2024);
    EXPECT_EQ(d.Month(), 2);
    EXPECT_EQ(d.Day(), 29);
    EXPECT_EQ(d.Hour(), 23);
    EXPECT_EQ(d.Minute(), 59);
    EXPECT_EQ(d.Second(), 58);
    EXPECT_EQ(d.Millisecond(), 250);
    // 31 days of January and 29 of February make day 60.
    EXPECT_EQ(d.DayOfYear(), 60);
    EXPECT_EQ(d.DayOfWeek(), base::DayOfWeek::Thursday);
    EXPECT_EQ(d.Date(), DateTime(2024, 2, 29));
    EXPECT_EQ(d.Date().Kind(), DateTimeKind::Utc);
    EXPECT_EQ(d.TimeOfDay(), TimeSpan(0, 23, 59, 58, 250));
    EXPECT_EQ(DateTime::MinValue.DayOfWeek(), base::DayOfWeek::Monday);
}

TEST(DateTime, InvalidDatesThrow) {
    EXPECT_THROW(DateTime(2023, 2, 29), std::out_of_range);
    EXPECT_THROW(DateTime(0, 1, 1), std::out_of_range);
    EXPECT_THROW(DateTime(2024, 13, 1), std::out_of_range);
    EXPECT_THROW(DateTime(2024, 1, 1, 24, 0, 0), std::out_of_range);
    // The constructor with one argument takes ticks, and a negative count would lie before year 1.
    EXPECT_THROW(DateTime(-1), std::out_of_range);
    // Century years are leap years only when divisible by 400, so 2000 has a 29 February while
    // 1900 and 2100 do not.
    EXPECT_FALSE(DateTime::IsValid(1900, 2, 29));
    EXPECT_TRUE(DateTime::IsValid(2000, 2, 29));
    EXPECT_EQ(DateTime::DaysInMonth(2100, 2), 28);
}

TEST(DateTime, ArithmeticWithSpans) {
    const DateTime d(2024, 1, 31, 12, 0, 0, DateTimeKind::Utc);
    EXPECT_EQ(d.AddDays(1.5), DateTime(2024, 2, 2, 0, 0, 0));
    EXPECT_EQ(d.AddSeconds(-0.5), DateTime(2024, 1, 31, 11, 59, 59, 500));
    // Month steps keep the day if the target month has it and otherwise take its last day: 31
    // January becomes 29 February, while 13 months back lands on 31 December 2022. Years work
    // alike, so 29 February 2024 becomes 28 February 2025.
    EXPECT_EQ(d.AddMonths(1), DateTime(2024, 2, 29, 12, 0, 0));
    EXPECT_EQ(d.AddMonths(-13), DateTime(2022, 12, 31, 12, 0, 0));
    EXPECT_EQ(DateTime(2024, 2, 29).AddYears(1), DateTime(2025, 2, 28));
    EXPECT_EQ(d.AddHours(1).Kind(), DateTimeKind::Utc);
    EXPECT_EQ(DateTime(2024, 3, 1) - DateTime(2024, 2, 1), TimeSpan::FromDays(29));
    EXPECT_EQ(d + TimeSpan::FromMinutes(30), DateTime(2024, 1, 31, 12, 30, 0));
    EXPECT_THROW(DateTime::MaxValue.AddTicks(1), std::out_of_range);
    EXPECT_THROW(DateTime::MinValue - TimeSpan(1), std::out_of_range);
}

TEST(DateTime, ComparisonIgnoresTheKind) {
    const DateTime utc(2024, 1, 1, 0, 0, 0, DateTimeKind::Utc);
    const DateTime local(2024, 1, 1, 0, 0, 0, DateTimeKind::Local);
    // Only the ticks are compared, so two values with the same clock reading are equal even if
    // their kinds make them different instants. Tests that care about the kind have to check it
    // separately.
    EXPECT_EQ(utc, local);
    EXPECT_LT(utc, utc.AddTicks(1));
    EXPECT_EQ(DateTime::Compare(utc.AddTicks(1), utc), 1);
}

TEST(DateTime, UnixTimeConversions) {
    const DateTime d = DateTime::FromUnixTimeSeconds(1'700'000'000);
    EXPECT_EQ(d.Kind(), DateTimeKind::Utc);
    EXPECT_EQ(d, DateTime(2023, 11, 14, 22, 13, 20));
    EXPECT_EQ(d.ToUnixTimeSeconds(), 1'700'000'000);
    EXPECT_EQ(DateTime::FromUnixTimeMilliseconds(-1).ToUnixTimeMilliseconds(), -1);
    // -1 ms is -0.001 s; division that truncates towards zero would give 0.
    EXPECT_EQ(DateTime::FromUnixTimeMilliseconds(-1).ToUnixTimeSeconds(), -1);  // floors, as time does
    // This second is the start of the year 10000, one past the last one that fits.
    EXPECT_THROW(DateTime::FromUnixTimeSeconds(253'402'300'800), std::out_of_range);
}

TEST(DateTime, NowIsCloseToTheSystemClock) {
    const DateTime now = DateTime::UtcNow();
    EXPECT_EQ(now.Kind(), DateTimeKind::Utc);
    // The two clocks are read one after the other, so a small difference is allowed.
    EXPECT_LE(std::llabs(now.ToUnixTimeSeconds() - static_cast<long long>(std::time(nullptr))), 2);
    EXPECT_EQ(DateTime::Now().Kind(), DateTimeKind::Local);
}

TEST(DateTime, LocalConversionsFollowTheZone) {
    // POSIX zone strings give the offset to add to local time to reach UTC, hence the minus sign
    // for a zone to the east.
    LocalZone zone("XYZ-3");  // three hours east of UTC, no summer time
    const DateTime utc(2024, 6, 1, 12, 0, 0, DateTimeKind::Utc);
    const DateTime local = utc.ToLocalTime();
    EXPECT_EQ(local.Kind(), DateTimeKind::Local);
    EXPECT_EQ(local.Hour(), 15);
    EXPECT_EQ(local.ToUniversalTime(), utc);
    EXPECT_EQ(local.ToUniversalTime().Kind(), DateTimeKind::Utc);
    // Unspecified is taken as local by ToUniversalTime and as UTC by ToLocalTime.
    EXPECT_EQ(DateTime(2024, 6, 1, 15, 0, 0).ToUniversalTime(), utc);
    EXPECT_EQ(DateTime(2024, 6, 1, 12, 0, 0).ToLocalTime(), local);
    EXPECT_EQ(local.ToString("o"), "2024-06-01T15:00:00.0000000+03:00");
    EXPECT_EQ(local.ToString("zzz"), "+03:00");
    EXPECT_EQ(local.ToUnixTimeSeconds(), utc.ToUnixTimeSeconds());
    // Three hours before MinValue cannot be represented, so the result stays at MinValue.
    EXPECT_EQ(DateTime::MinValue.ToUniversalTime(), DateTime::MinValue);  // clamped, not thrown
}

TEST(DateTime, FormatsPatterns) {
    const DateTime d(2024, 3, 5, 7, 8, 9, 123, DateTimeKind::Utc);
    struct Case {
        DateTime value;
        const char* format;
        const char* text;
    };
    // "yyy" pads to at least three digits and never cuts, so 2024 keeps four and year 1 becomes
    // 001. A run of "F" drops trailing zeros, and the dot too if nothing is left, while "f" keeps
    // a fixed width. K writes Z for UTC, and "%d" marks a single letter as a custom pattern
    // because "d" alone would be a standard format.
    const Case cases[] = {
        {d, "yyy-MM-dd HH:mm:ss", "2024-03-05 07:08:09"},
        {DateTime::MinValue, "yyy-MM-dd HH:mm:ss", "001-01-01 00:00:00"},
        {DateTime(999, 1, 2), "yyy-MM-dd", "999-01-02"},
        {d, "yyyy-MM-dd", "2024-03-05"},
        {d, "o", "2024-03-05T07:08:09.1230000Z"},
        {DateTime(2024, 3, 5), "o", "2024-03-05T00:00:00.0000000"},
        {d, "yyyy-MM-ddTHH:mm:ss.FFFFFFFK", "2024-03-05T07:08:09.123Z"},
        {DateTime(2024, 3, 5, 0, 0, 0, DateTimeKind::Utc), "yyyy-MM-ddTHH:mm:ss.FFFFFFFK", "2024-03-05T00:00:00Z"},
        {d, "R", "Tue, 05 Mar 2024 07:08:09 GMT"},
        {d, "s", "2024-03-05T07:08:09"},
        {d, "u", "2024-03-05 07:08:09Z"},
        {d, "G", "03/05/2024 07:08:09"},
        {d, "D", "Tuesday, 05 March 2024"},
        {d, "yy M d", "24 3 5"},
        {d, "hh:mm tt", "07:08 AM"},
        {d.AddHours(12), "h:mm t", "7:08 P"},
        {DateTime(2024, 1, 1), "hh tt", "12 AM"},
        {d, "dddd, MMMM", "Tuesday, March"},
        {d, "%d", "5"},
        {d, "fff ff f", "123 12 1"},
        {d, "'year' yyyy \\a\\t HH\"h\"", "year 2024 at 07h"},
        {d, "K zzz", "Z +00:00"},
    };
    for (const Case& c : cases) {
        EXPECT_EQ(c.value.ToString(c.format), c.text) << c.format;
    }
    EXPECT_EQ(d.ToString(), "03/05/2024 07:08:09");
    EXPECT_THROW(d.ToString("Q"), base::FormatException);
    // Ticks resolve seven fractional digits, so eight are refused, as are an unknown single letter
    // and a quote that is never closed.
    EXPECT_THROW(d.ToString("ffffffff"), base::FormatException);
    EXPECT_THROW(d.ToString("'open"), base::FormatException);
}

TEST(DateTime, ParseExactReadsPatterns) {
    struct Case {
        const char* text;
        const char* format;
        DateTime expected;
    };
    // Two-digit years are spread over two centuries: 24 means 2024 and 99 means 1999. 12 AM is
    // hour 0, names match in either case, and "FFFFFFF" lets both the fraction and its dot be
    // absent. The fraction .1234567 equals 1234567 ticks.
    const Case cases[] = {
        {"2024-03-05 07:08:09", "yyy-MM-dd HH:mm:ss", DateTime(2024, 3, 5, 7, 8, 9)},
        {"001-01-01 00:00:00", "yyy-MM-dd HH:mm:ss", DateTime::MinValue},
        {"2024-03-05", "yyyy-MM-dd", DateTime(2024, 3, 5)},
        {"5/3/24", "d/M/yy", DateTime(2024, 3, 5)},
        {"5/3/99", "d/M/yy", DateTime(1999, 3, 5)},
        {"07:08 PM 2024-03-05", "hh:mm tt yyyy-MM-dd", DateTime(2024, 3, 5, 19, 8, 0)},
        {"12:00 AM 2024-03-05", "hh:mm tt yyyy-MM-dd", DateTime(2024, 3, 5)},
        {"2024-03-05T07:08:09.1234567", "yyyy-MM-dd'T'HH:mm:ss.fffffff", DateTime(2024, 3, 5, 7, 8, 9) + TimeSpan(1'234'567)},
        {"2024-03-05T07:08:09", "yyyy-MM-dd'T'HH:mm:ss.FFFFFFF", DateTime(2024, 3, 5, 7, 8, 9)},
        {"2024-03-05T07:08:09.5", "yyyy-MM-dd'T'HH:mm:ss.FFFFFFF", DateTime(2024, 3, 5, 7, 8, 9, 500)},
        {"Tue, 05 Mar 2024 07:08:09 GMT", "ddd, dd MMM yyyy HH:mm:ss 'GMT'", DateTime(2024, 3, 5, 7, 8, 9)},
        {"tuesday 5 march 2024", "dddd d MMMM yyyy", DateTime(2024, 3, 5)},
    };
    for (const Case& c : cases) {
        DateTime parsed;
        ASSERT_TRUE(DateTime::TryParseExact(c.text, c.format, DateTimeStyles::None, parsed)) << c.text;
        EXPECT_EQ(parsed, c.expected) << c.text;
        // Even the text ending in GMT gives an unspecified kind, since the quoted 'GMT' in the
        // pattern is matched as plain characters and not as a zone.
        EXPECT_EQ(parsed.Kind(), DateTimeKind::Unspecified) << c.text;
    }
}

TEST(DateTime, ParseExactRefusesWhatDoesNotMatch) {
    struct Case {
        const char* text;
        const char* format;
    };
    // Exact parsing allows no slack: a trailing space, a missing field, too few digits or a
    // weekday that contradicts the date all fail. An empty or unknown format also returns false
    // here, while ToString throws for an unknown one.
    const Case cases[] = {
        {"2024-02-30 00:00:00", "yyy-MM-dd HH:mm:ss"},
        {"2024-03-05 24:00:00", "yyy-MM-dd HH:mm:ss"},
        {"2024-03-05 07:08", "yyy-MM-dd HH:mm:ss"},
        {"2024-03-05 07:08:09 ", "yyy-MM-dd HH:mm:ss"},
        {"24-03-05", "yyyy-MM-dd"},
        {"2024-3-05", "yyyy-MM-dd"},
        {"Mon, 05 Mar 2024 07:08:09 GMT", "ddd, dd MMM yyyy HH:mm:ss 'GMT'"},  // 5 March 2024 was a Tuesday
        {"13:00 PM", "hh:mm tt"},
        {"", "yyyy"},
        {"2024", ""},
        {"2024-03-05", "Q"},
    };
    for (const Case& c : cases) {
        // The variable starts with a recognisable date to show that a failed parse leaves it
        // untouched.
        DateTime parsed = DateTime(2000, 1, 1);
        EXPECT_FALSE(DateTime::TryParseExact(c.text, c.format, DateTimeStyles::None, parsed)) << c.text;
        EXPECT_EQ(parsed, DateTime(2000, 1, 1)) << c.text;
    }
    EXPECT_THROW(DateTime::ParseExact("x", "yyyy"), base::FormatException);
}

TEST(DateTime, ZonesFollowTheParseStyles) {
    LocalZone zone("XYZ-3");
    const DateTime utc(2024, 3, 5, 7, 8, 9, DateTimeKind::Utc);
    DateTime parsed;
    // A "Z" text becomes local time unless the styles keep it UTC.
    ASSERT_TRUE(DateTime::TryParse("2024-03-05T07:08:09Z", parsed));
    EXPECT_EQ(parsed.Kind(), DateTimeKind::Local);
    // 07:08 UTC is 10:08 in the zone three hours to the east.
    EXPECT_EQ(parsed.Hour(), 10);
    ASSERT_TRUE(DateTime::TryParse("2024-03-05T07:08:09Z", parsed, DateTimeStyles::RoundtripKind));
    EXPECT_EQ(parsed.Kind(), DateTimeKind::Utc);
    EXPECT_EQ(parsed, utc);
    // The offset is subtracted, so 09:08:09+02:00 is 07:08:09 UTC.
    ASSERT_TRUE(DateTime::TryParse("2024-03-05T09:08:09+02:00", parsed, DateTimeStyles::AdjustToUniversal));
    EXPECT_EQ(parsed.Kind(), DateTimeKind::Utc);
    EXPECT_EQ(parsed, utc);
    // The HTTP date: exact pattern, taken as UTC.
    const auto asUtc = DateTimeStyles::AssumeUniversal | DateTimeStyles::AdjustToUniversal;
    ASSERT_TRUE(DateTime::TryParseExact("Tue, 05 Mar 2024 07:08:09 GMT", "ddd, dd MMM yyyy HH:mm:ss 'GMT'", asUtc, parsed));
    EXPECT_EQ(parsed.Kind(), DateTimeKind::Utc);
    EXPECT_EQ(parsed, utc);
    // The text names no zone, so AssumeLocal supplies one: 10:08:09 local time is 07:08:09 UTC
    // after adjustment. Without AdjustToUniversal, as in the next parse, the value stays local.
    ASSERT_TRUE(DateTime::TryParseExact("2024-03-05 10:08:09", "yyyy-MM-dd HH:mm:ss",
                                        DateTimeStyles::AssumeLocal | DateTimeStyles::AdjustToUniversal, parsed));
    EXPECT_EQ(parsed, utc);
    ASSERT_TRUE(DateTime::TryParseExact("2024-03-05 10:08:09", "yyyy-MM-dd HH:mm:ss", DateTimeStyles::AssumeLocal, parsed));
    EXPECT_EQ(parsed.Kind(), DateTimeKind::Local);
}

TEST(DateTime, RoundTripFormatKeepsTicksAndKind) {
    LocalZone zone("XYZ-3");
    // The values cover the three endings that "o" writes: Z, the offset +03:00, and none for an
    // unspecified kind. The single extra tick shows that the seventh digit survives.
    const DateTime values[] = {
        DateTime(2024, 3, 5, 7, 8, 9, DateTimeKind::Utc) + TimeSpan(1'234'567),
        DateTime(2024, 3, 5, 7, 8, 9, DateTimeKind::Local),
        DateTime(2024, 3, 5, 7, 8, 9) + TimeSpan(1),
        DateTime::MinValue,
    };
    for (const DateTime& v : values) {
        const std::string text = v.ToString("o");
        DateTime parsed;
        ASSERT_TRUE(DateTime::TryParseExact(text, "o", DateTimeStyles::RoundtripKind, parsed)) << text;
        // Ticks and kind are compared one by one because equality of the values ignores the kind.
        EXPECT_EQ(parsed.Ticks(), v.Ticks()) << text;
        EXPECT_EQ(parsed.Kind(), v.Kind()) << text;
        ASSERT_TRUE(DateTime::TryParse(text, parsed, DateTimeStyles::RoundtripKind)) << text;
        EXPECT_EQ(parsed.Ticks(), v.Ticks()) << text;
    }
}

TEST(DateTime, GeneralParserReadsTheFormsTheTypeWrites) {
    struct Case {
        const char* text;
        DateTime expected;
    };
    // Slashed dates are read month first, so 3/5/2024 is 5 March. Unlike exact parsing, this
    // parser accepts spaces around the text.
    const Case cases[] = {
        {"2024-03-05 07:08:09", DateTime(2024, 3, 5, 7, 8, 9)},
        {"001-01-01 00:00:00", DateTime::MinValue},
        {" 2024-03-05 ", DateTime(2024, 3, 5)},
        {"2024-03-05T07:08", DateTime(2024, 3, 5, 7, 8, 0)},
        {"03/05/2024 07:08:09", DateTime(2024, 3, 5, 7, 8, 9)},
        {"3/5/2024 7:08:09 PM", DateTime(2024, 3, 5, 19, 8, 9)},
        {"03/05/2024", DateTime(2024, 3, 5)},
        {"2024-03-05T07:08:09.5", DateTime(2024, 3, 5, 7, 8, 9, 500)},
    };
    for (const Case& c : cases) {
        DateTime parsed;
        ASSERT_TRUE(DateTime::TryParse(c.text, parsed)) << c.text;
        EXPECT_EQ(parsed, c.expected) << c.text;
    }
    // Text left over after a valid date, as in "2024-03-05x", fails the whole parse and is not
    // dropped.
    for (const char* bad : {"", "yesterday", "2024-13-01", "2024-03-05 25:00:00", "2024-03-05x"}) {
        DateTime parsed;
        EXPECT_FALSE(DateTime::TryParse(bad, parsed)) << bad;
    }
    EXPECT_THROW(DateTime::Parse("nope"), base::FormatException);
}
