/*
 * Keeps a moment as one 64-bit tick count plus a kind, and derives calendar fields, date
 * arithmetic, zone conversion and Unix time from it. Year, Month and Day each work the civil date
 * out again from the ticks, by way of day numbers counted from 1970. The constructors enforce the
 * range, so results pass through them and a stored value is never negative. Zone conversion asks
 * the C library for the offset and therefore follows the zone settings of the process.
 */
#include "base/DateTime.h"

#include <algorithm>
#include <chrono>
#include <cmath>
#include <ctime>
#include <stdexcept>
#include <string>

namespace base {

// The constructor used here is not constexpr, so these objects may be filled in during start-up.
// The code below works with the constexpr tick constants instead, which have no such dependence on
// order.
const DateTime DateTime::MinValue{0, DateTimeKind::Unspecified};
const DateTime DateTime::MaxValue{DateTime::MaxTicks, DateTimeKind::Unspecified};
const DateTime DateTime::UnixEpoch{DateTime::UnixEpochTicks, DateTimeKind::Utc};

namespace {

// Links the day numbers of the civil functions to ticks: 719162 days of 864000000000 ticks are
// exactly UnixEpochTicks.
constexpr int64_t kDaysTo1970 = 719'162;  // from 0001-01-01

void RequireRange(int64_t ticks) {
    if (ticks < 0 || ticks > DateTime::MaxTicks) {
        throw std::out_of_range("The added or subtracted value results in an un-representable DateTime.");
    }
}

// Days since 1970-01-01 of a proleptic Gregorian date (H. Hinnant's algorithm).
int64_t DaysFromCivil(int64_t y, int64_t m, int64_t d) {
    // Years are counted from March, which puts the leap day at the end of the year and keeps it
    // out of the month formula. January and February belong to the year before.
    y -= m <= 2;
    const int64_t era = (y >= 0 ? y : y - 399) / 400;
    const int64_t yoe = y - era * 400;
    // The day within the March-based year. The fraction yields the month starts 0, 31, 61 and so
    // on; January is month 10 of that year and starts at day 306.
    const int64_t doy = (153 * (m > 2 ? m - 3 : m + 9) + 2) / 5 + d - 1;
    const int64_t doe = yoe * 365 + yoe / 4 - yoe / 100 + doy;
    // For 1970-01-01 the shifted year is 1969, era 4, year 369 of the era, day 135080 of the era;
    // 4 * 146097 + 135080 is 719468, so the result is 0.
    return era * 146'097 + doe - 719'468;
}

struct Civil {
    int32_t year, month, day;
};

// The inverse of DaysFromCivil; the two must use the same day shift and the same March-based year.
Civil CivilFromDays(int64_t z) {
    z += 719'468;
    const int64_t era = (z >= 0 ? z : z - 146'096) / 146'097;
    const int64_t doe = z - era * 146'097;
    // The subtracted terms take out the leap days before dividing by 365, so that the last day of
    // a leap year does not spill into the next year.
    const int64_t yoe = (doe - doe / 1460 + doe / 36'524 - doe / 146'096) / 365;
    const int64_t doy = doe - (365 * yoe + yoe / 4 - yoe / 100);
    const int64_t mp = (5 * doy + 2) / 153;
    const int64_t d = doy - (153 * mp + 2) / 5 + 1;
    const int64_t m = mp < 10 ? mp + 3 : mp - 9;
    // January and February were counted with the previous year, so they get one year added back.
    return Civil{static_cast<int32_t>(yoe + era * 400 + (m <= 2)), static_cast<int32_t>(m), static_cast<int32_t>(d)};
}

Civil CivilOf(int64_t ticks) { return CivilFromDays(ticks / TimeSpan::TicksPerDay - kDaysTo1970); }

int64_t DateTicks(int32_t year, int32_t month, int32_t day) {
    return (DaysFromCivil(year, month, day) + kDaysTo1970) * TimeSpan::TicksPerDay;
}

// Rounds towards minus infinity where plain division rounds towards zero: FloorDiv(-1, 10) is -1.
// Moments before 1970 and negative month counts need this.
int64_t FloorDiv(int64_t a, int64_t b) { return a / b - ((a % b != 0) && ((a < 0) != (b < 0))); }

// The local zone's offset at a UTC moment, from the C library's zone rules.
int64_t OffsetTicksAtUtc(int64_t utcTicks) {
    const time_t seconds = static_cast<time_t>(FloorDiv(utcTicks - DateTime::UnixEpochTicks, TimeSpan::TicksPerSecond));
    std::tm local{};
    if (localtime_r(&seconds, &local) == nullptr) {
        // A moment the C library cannot convert is treated as having no offset, which means as
        // UTC.
        return 0;
    }
    return static_cast<int64_t>(local.tm_gmtoff) * TimeSpan::TicksPerSecond;
}

// The offset that applies to a local wall-clock time: the offset at the UTC moment it most likely names.
int64_t OffsetTicksAtLocal(int64_t localTicks) {
    // The first lookup reads the local time as if it were UTC, and the second corrects for the
    // offset found. If clocks go back from +2 to +1 at 01:00 UTC, the local time 02:30 occurs
    // twice: the guess is +1, the second lookup at 01:30 UTC is +1 again, and so the later
    // occurrence is chosen.
    const int64_t guess = OffsetTicksAtUtc(localTicks);
    return OffsetTicksAtUtc(localTicks - guess);
}

// Lets zone conversion near either end of the range stop at the limit instead of throwing from the
// constructor.
int64_t Clamp(int64_t ticks) { return ticks < 0 ? 0 : (ticks > DateTime::MaxTicks ? DateTime::MaxTicks : ticks); }

int64_t RoundedTicks(double value, int64_t ticksPerUnit) {
    const double ticks = std::round(value * static_cast<double>(ticksPerUnit));
    // The condition is negated so that NaN, which fails every comparison, is refused as well. It
    // must come before the cast, because converting a double that does not fit int64_t is
    // undefined.
    if (!(std::fabs(ticks) <= static_cast<double>(DateTime::MaxTicks))) {
        throw std::out_of_range("Value to add was out of range.");
    }
    return static_cast<int64_t>(ticks);
}

DateTime FromUnixUnits(int64_t count, int64_t ticksPerUnit) {
    // Division rounds towards zero, so both limits lie inside the range. For seconds they are
    // -62135596800 and 253402300799. Checking count against them first keeps the multiplication
    // below from overflowing.
    const int64_t lowest = -DateTime::UnixEpochTicks / ticksPerUnit;
    const int64_t highest = (DateTime::MaxTicks - DateTime::UnixEpochTicks) / ticksPerUnit;
    if (count < lowest || count > highest) {
        throw std::out_of_range("Unix time out of range: valid values are between " + std::to_string(lowest) + " and " +
                                std::to_string(highest) + ", inclusive.");
    }
    return DateTime(DateTime::UnixEpochTicks + count * ticksPerUnit, DateTimeKind::Utc);
}

} // namespace

DateTime::DateTime(int64_t ticks, DateTimeKind kind) : _ticks(ticks), _kind(kind) {
    if (ticks < 0 || ticks > MaxTicks) {
        throw std::out_of_range("Ticks must be between DateTime.MinValue.Ticks and DateTime.MaxValue.Ticks.");
    }
}

// The seventh integer selects the overload with milliseconds, since an int does not convert to
// DateTimeKind.
DateTime::DateTime(int32_t year, int32_t month, int32_t day) : DateTime(year, month, day, 0, 0, 0, 0) {}

DateTime::DateTime(int32_t year, int32_t month, int32_t day, int32_t hour, int32_t minute, int32_t second,
                   DateTimeKind kind)
    : DateTime(year, month, day, hour, minute, second, 0, kind) {}

DateTime::DateTime(int32_t year, int32_t month, int32_t day, int32_t hour, int32_t minute, int32_t second,
                   int32_t millisecond, DateTimeKind kind)
    : _kind(kind) {
    // Must come before DateTicks, which would turn a date such as February 30 into a day in March
    // without complaint.
    if (!IsValid(year, month, day, hour, minute, second, millisecond)) {
        throw std::out_of_range("Year, Month, and Day parameters describe an un-representable DateTime.");
    }
    _ticks = DateTicks(year, month, day) + hour * TimeSpan::TicksPerHour + minute * TimeSpan::TicksPerMinute +
             second * TimeSpan::TicksPerSecond + millisecond * TimeSpan::TicksPerMillisecond;
}

bool DateTime::IsLeapYear(int32_t year) { return year % 4 == 0 && (year % 100 != 0 || year % 400 == 0); }

int32_t DateTime::DaysInMonth(int32_t year, int32_t month) {
    if (year < 1 || year > 9999 || month < 1 || month > 12) {
        throw std::out_of_range("Month must be between one and twelve.");
    }
    static constexpr int32_t kDays[] = {31, 28, 31, 30, 31, 30, 31, 31, 30, 31, 30, 31};
    return month == 2 && IsLeapYear(year) ? 29 : kDays[month - 1];
}

bool DateTime::IsValid(int32_t year, int32_t month, int32_t day, int32_t hour, int32_t minute, int32_t second,
                       int32_t millisecond) {
    // The year and month tests come first because DaysInMonth throws on values outside its range,
    // while this function has to answer false.
    return year >= 1 && year <= 9999 && month >= 1 && month <= 12 && day >= 1 && day <= DaysInMonth(year, month) &&
           hour >= 0 && hour < 24 && minute >= 0 && minute < 60 && second >= 0 && second < 60 && millisecond >= 0 &&
           millisecond < 1000;
}

DateTime DateTime::UtcNow() {
    const auto since = std::chrono::system_clock::now().time_since_epoch();
    // The system clock counts from the Unix epoch; 100 nanoseconds make one tick, and the
    // remainder is dropped.
    const int64_t ticks = std::chrono::duration_cast<std::chrono::nanoseconds>(since).count() / 100;
    return DateTime(UnixEpochTicks + ticks, DateTimeKind::Utc);
}

DateTime DateTime::Now() { return UtcNow().ToLocalTime(); }

DateTime DateTime::Today() { return Now().Date(); }

int32_t DateTime::Year() const { return CivilOf(_ticks).year; }
int32_t DateTime::Month() const { return CivilOf(_ticks).month; }
int32_t DateTime::Day() const { return CivilOf(_ticks).day; }

int32_t DateTime::DayOfYear() const {
    const Civil c = CivilOf(_ticks);
    return static_cast<int32_t>((_ticks - DateTicks(c.year, 1, 1)) / TimeSpan::TicksPerDay) + 1;
}

// Day 0 gives 1, Monday. For 1970-01-01, day 719162, the remainder of 719163 by 7 is 4, Thursday.
base::DayOfWeek DateTime::DayOfWeek() const {
    // 0001-01-01 was a Monday.
    return static_cast<base::DayOfWeek>((_ticks / TimeSpan::TicksPerDay + 1) % 7);
}

DateTime DateTime::Date() const { return DateTime(_ticks - _ticks % TimeSpan::TicksPerDay, _kind); }

DateTime DateTime::Subtract(TimeSpan span) const {
    // The subtraction is done by adding the negated ticks, so this value is refused before the
    // sign is turned.
    if (span == TimeSpan::MinValue) {
        throw std::out_of_range("The added or subtracted value results in an un-representable DateTime.");
    }
    return AddTicks(-span.Ticks());
}

DateTime DateTime::AddTicks(int64_t ticks) const {
    // Compares with the room left on either side rather than with the sum, which could overflow.
    // The argument -1 makes RequireRange throw its message.
    if (ticks > MaxTicks - _ticks || ticks < -_ticks) {
        RequireRange(-1);
    }
    return DateTime(_ticks + ticks, _kind);
}

DateTime DateTime::AddMilliseconds(double value) const { return AddTicks(RoundedTicks(value, TimeSpan::TicksPerMillisecond)); }
DateTime DateTime::AddSeconds(double value) const { return AddTicks(RoundedTicks(value, TimeSpan::TicksPerSecond)); }
DateTime DateTime::AddMinutes(double value) const { return AddTicks(RoundedTicks(value, TimeSpan::TicksPerMinute)); }
DateTime DateTime::AddHours(double value) const { return AddTicks(RoundedTicks(value, TimeSpan::TicksPerHour)); }
DateTime DateTime::AddDays(double value) const { return AddTicks(RoundedTicks(value, TimeSpan::TicksPerDay)); }

DateTime DateTime::AddMonths(int32_t months) const {
    if (months < -120'000 || months > 120'000) {
        throw std::out_of_range("Months value must be between +/-120000.");
    }
    const Civil c = CivilOf(_ticks);
    // Months counted from year 0, with January as 0. January 31, 2024 plus one month is 24289,
    // which splits into year 2024 and month 2, and the day is then cut from 31 to 29.
    const int64_t index = static_cast<int64_t>(c.year) * 12 + (c.month - 1) + months;
    const int64_t year = FloorDiv(index, 12);
    const int32_t month = static_cast<int32_t>(index - year * 12) + 1;
    if (year < 1 || year > 9999) {
        RequireRange(-1);
    }
    const int32_t day = std::min(c.day, DaysInMonth(static_cast<int32_t>(year), month));
    return DateTime(DateTicks(static_cast<int32_t>(year), month, day) + _ticks % TimeSpan::TicksPerDay, _kind);
}

DateTime DateTime::AddYears(int32_t years) const {
    // The limit matches the 120000 months AddMonths accepts and keeps the product within int32_t.
    if (years < -10'000 || years > 10'000) {
        throw std::out_of_range("Years value must be between +/-10000.");
    }
    return AddMonths(years * 12);
}

DateTime DateTime::ToUniversalTime() const {
    if (_kind == DateTimeKind::Utc) {
        return *this;
    }
    return DateTime(Clamp(_ticks - OffsetTicksAtLocal(_ticks)), DateTimeKind::Utc);
}

DateTime DateTime::ToLocalTime() const {
    if (_kind == DateTimeKind::Local) {
        return *this;
    }
    return DateTime(Clamp(_ticks + OffsetTicksAtUtc(_ticks)), DateTimeKind::Local);
}

TimeSpan DateTime::LocalOffset() const {
    return TimeSpan(_kind == DateTimeKind::Local ? OffsetTicksAtLocal(_ticks) : OffsetTicksAtUtc(_ticks));
}

// Only Local is converted here: ToUniversalTime would take an Unspecified value as local time,
// while Unix time takes it as UTC. Half a second before the epoch gives -1, not 0.
int64_t DateTime::ToUnixTimeSeconds() const {
    const int64_t utc = _kind == DateTimeKind::Local ? ToUniversalTime()._ticks : _ticks;
    return FloorDiv(utc - UnixEpochTicks, TimeSpan::TicksPerSecond);
}

int64_t DateTime::ToUnixTimeMilliseconds() const {
    const int64_t utc = _kind == DateTimeKind::Local ? ToUniversalTime()._ticks : _ticks;
    return FloorDiv(utc - UnixEpochTicks, TimeSpan::TicksPerMillisecond);
}

DateTime DateTime::FromUnixTimeSeconds(int64_t seconds) { return FromUnixUnits(seconds, TimeSpan::TicksPerSecond); }

DateTime DateTime::FromUnixTimeMilliseconds(int64_t milliseconds) {
    return FromUnixUnits(milliseconds, TimeSpan::TicksPerMillisecond);
}

} // namespace base
