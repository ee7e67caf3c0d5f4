#pragma once
// A date and time of day in ticks of 100 ns since 0001-01-01 00:00:00, with the meaning of the C# base
// library's DateTime: a kind (UTC, local or unspecified), arithmetic with TimeSpan, comparison by ticks
// only (the kind is ignored), and text patterns read and written under the invariant culture.
#include "base/TimeSpan.h"

#include <compare>
#include <cstdint>
#include <initializer_list>
#include <string>
#include <string_view>

namespace base {

enum class DateTimeKind : int32_t { Unspecified = 0, Utc = 1, Local = 2 };

enum class DayOfWeek : int32_t { Sunday = 0, Monday, Tuesday, Wednesday, Thursday, Friday, Saturday };

/// Parse options, combinable with |.
enum class DateTimeStyles : int32_t {
    None = 0,
    AdjustToUniversal = 16,  ///< the result is converted to UTC (kind Utc)
    AssumeLocal = 32,        ///< a text without a zone is local time
    AssumeUniversal = 64,    ///< a text without a zone is UTC
    RoundtripKind = 128,     ///< "Z" gives kind Utc, an offset gives local time, no zone Unspecified
};
constexpr DateTimeStyles operator|(DateTimeStyles a, DateTimeStyles b) {
    return static_cast<DateTimeStyles>(static_cast<int32_t>(a) | static_cast<int32_t>(b));
}
constexpr bool HasStyle(DateTimeStyles set, DateTimeStyles flag) {
    return (static_cast<int32_t>(set) & static_cast<int32_t>(flag)) != 0;
}

class DateTime {
public:
    static constexpr int64_t MaxTicks = 3'155'378'975'999'999'999;  // 9999-12-31 23:59:59.9999999
    static constexpr int64_t UnixEpochTicks = 621'355'968'000'000'000;
    static const DateTime MinValue;
    static const DateTime MaxValue;
    /// 1970-01-01 00:00:00 UTC.
    static const DateTime UnixEpoch;

    constexpr DateTime() = default;
    /// Ticks outside 0..MaxTicks throw std::out_of_range.
    explicit DateTime(int64_t ticks, DateTimeKind kind = DateTimeKind::Unspecified);
    /// A calendar date and time; a value that is not a valid date or time throws std::out_of_range.
    DateTime(int32_t year, int32_t month, int32_t day);
    DateTime(int32_t year, int32_t month, int32_t day, int32_t hour, int32_t minute, int32_t second,
             DateTimeKind kind = DateTimeKind::Unspecified);
    DateTime(int32_t year, int32_t month, int32_t day, int32_t hour, int32_t minute, int32_t second,
             int32_t millisecond, DateTimeKind kind = DateTimeKind::Unspecified);

    static bool IsLeapYear(int32_t year);
    /// Days of a month 1..12 of a year 1..9999; anything else throws std::out_of_range.
    static int32_t DaysInMonth(int32_t year, int32_t month);
    /// True when the numbers form a date and time DateTime can hold.
    static bool IsValid(int32_t year, int32_t month, int32_t day, int32_t hour = 0, int32_t minute = 0,
                        int32_t second = 0, int32_t millisecond = 0);

    static DateTime UtcNow();
    static DateTime Now();
    /// Today's local date at midnight.
    static DateTime Today();
    static DateTime SpecifyKind(DateTime value, DateTimeKind kind) { return DateTime(value._ticks, kind); }

    constexpr int64_t Ticks() const { return _ticks; }
    constexpr DateTimeKind Kind() const { return _kind; }
    int32_t Year() const;
    int32_t Month() const;
    int32_t Day() const;
    int32_t DayOfYear() const;
    int32_t Hour() const { return static_cast<int32_t>(_ticks / TimeSpan::TicksPerHour % 24); }
    int32_t Minute() const { return static_cast<int32_t>(_ticks / TimeSpan::TicksPerMinute % 60); }
    int32_t Second() const { return static_cast<int32_t>(_ticks / TimeSpan::TicksPerSecond % 60); }
    int32_t Millisecond() const { return static_cast<int32_t>(_ticks / TimeSpan::TicksPerMillisecond % 1000); }
    base::DayOfWeek DayOfWeek() const;
    /// The same day at midnight, same kind.
    DateTime Date() const;
    TimeSpan TimeOfDay() const { return TimeSpan(_ticks % TimeSpan::TicksPerDay); }

    /// Adders keep the kind; fractional amounts round to the nearest tick; a result out of range throws
    /// std::out_of_range.
    DateTime Add(TimeSpan span) const { return AddTicks(span.Ticks()); }
    DateTime Subtract(TimeSpan span) const;
    DateTime AddTicks(int64_t ticks) const;
    DateTime AddMilliseconds(double value) const;
    DateTime AddSeconds(double value) const;
    DateTime AddMinutes(double value) const;
    DateTime AddHours(double value) const;
    DateTime AddDays(double value) const;
    /// Calendar months and years; the day is cut to the last day of the resulting month.
    DateTime AddMonths(int32_t months) const;
    DateTime AddYears(int32_t years) const;

    friend DateTime operator+(DateTime d, TimeSpan s) { return d.Add(s); }
    friend DateTime operator-(DateTime d, TimeSpan s) { return d.Subtract(s); }
    friend TimeSpan operator-(DateTime a, DateTime b) { return TimeSpan(a._ticks - b._ticks); }
    DateTime& operator+=(TimeSpan s) { return *this = Add(s); }
    DateTime& operator-=(TimeSpan s) { return *this = Subtract(s); }
    friend constexpr bool operator==(DateTime a, DateTime b) { return a._ticks == b._ticks; }
    friend constexpr std::strong_ordering operator<=>(DateTime a, DateTime b) { return a._ticks <=> b._ticks; }
    static int Compare(DateTime a, DateTime b) { return a < b ? -1 : (a > b ? 1 : 0); }

    /// Local and Unspecified values are taken as local time; Utc stays.
    DateTime ToUniversalTime() const;
    /// Utc and Unspecified values are taken as UTC; Local stays.
    DateTime ToLocalTime() const;
    /// The local zone's offset from UTC at this moment (taken as UTC unless the kind is Local).
    TimeSpan LocalOffset() const;

    /// Unix time of the moment (a Local value is converted to UTC first, Unspecified is taken as UTC).
    int64_t ToUnixTimeSeconds() const;
    int64_t ToUnixTimeMilliseconds() const;
    /// A Utc value from Unix time; out of range throws std::out_of_range.
    static DateTime FromUnixTimeSeconds(int64_t seconds);
    static DateTime FromUnixTimeMilliseconds(int64_t milliseconds);

    /// The invariant general form "MM/dd/yyyy HH:mm:ss".
    std::string ToString() const;
    /// A standard format (one letter: d D f F g G M m o O R r s t T u U Y y) or a custom pattern of
    /// y M d h H m s f F t K z g, ":" "/", quoted literals, "\" escapes and "%" for a lone specifier.
    /// A pattern that cannot be formatted throws base::FormatException.
    std::string ToString(std::string_view format) const;

    /// The general parser: the forms this type writes (round trip "o", sortable, "yyy-MM-dd HH:mm:ss" with
    /// a year of 3 or 4 digits, date only, "MM/dd/yyyy" with or without the time, RFC 1123), surrounding
    /// blanks allowed. Failure gives false and leaves result unchanged.
    static bool TryParse(std::string_view text, DateTime& result, DateTimeStyles styles = DateTimeStyles::None);
    /// As TryParse; failure throws base::FormatException.
    static DateTime Parse(std::string_view text, DateTimeStyles styles = DateTimeStyles::None);
    /// Exactly one of the formats must match the whole text. In a pattern, "yyy" reads 3 or 4 digits.
    static bool TryParseExact(std::string_view text, std::string_view format, DateTimeStyles styles,
                              DateTime& result);
    static bool TryParseExact(std::string_view text, std::initializer_list<std::string_view> formats,
                              DateTimeStyles styles, DateTime& result);
    static DateTime ParseExact(std::string_view text, std::string_view format,
                               DateTimeStyles styles = DateTimeStyles::None);

private:
    int64_t _ticks = 0;
    DateTimeKind _kind = DateTimeKind::Unspecified;
};

} // namespace base
