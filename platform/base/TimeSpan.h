#pragma once
// A signed length of time in ticks of 100 nanoseconds, with the meaning of the C# base library's TimeSpan.
#include <compare>
#include <cstdint>
#include <string>
#include <string_view>

namespace base {

class TimeSpan {
public:
    static constexpr int64_t TicksPerMillisecond = 10'000;
    static constexpr int64_t TicksPerSecond = TicksPerMillisecond * 1000;
    static constexpr int64_t TicksPerMinute = TicksPerSecond * 60;
    static constexpr int64_t TicksPerHour = TicksPerMinute * 60;
    static constexpr int64_t TicksPerDay = TicksPerHour * 24;

    static const TimeSpan Zero;
    static const TimeSpan MinValue;
    static const TimeSpan MaxValue;

    constexpr TimeSpan() = default;
    constexpr explicit TimeSpan(int64_t ticks) : _ticks(ticks) {}
    /// Throws std::overflow_error when the total does not fit.
    TimeSpan(int32_t hours, int32_t minutes, int32_t seconds);
    TimeSpan(int32_t days, int32_t hours, int32_t minutes, int32_t seconds, int32_t milliseconds = 0);

    /// The From* factories round to the nearest tick; NaN or a value out of range throws std::overflow_error.
    static TimeSpan FromTicks(int64_t ticks) { return TimeSpan(ticks); }
    static TimeSpan FromMilliseconds(double value);
    static TimeSpan FromSeconds(double value);
    static TimeSpan FromMinutes(double value);
    static TimeSpan FromHours(double value);
    static TimeSpan FromDays(double value);

    constexpr int64_t Ticks() const { return _ticks; }
    /// Components: whole days, then hours 0..23, minutes 0..59, seconds 0..59, milliseconds 0..999,
    /// all with the sign of the span.
    int32_t Days() const { return static_cast<int32_t>(_ticks / TicksPerDay); }
    int32_t Hours() const { return static_cast<int32_t>(_ticks / TicksPerHour % 24); }
    int32_t Minutes() const { return static_cast<int32_t>(_ticks / TicksPerMinute % 60); }
    int32_t Seconds() const { return static_cast<int32_t>(_ticks / TicksPerSecond % 60); }
    int32_t Milliseconds() const { return static_cast<int32_t>(_ticks / TicksPerMillisecond % 1000); }
    double TotalDays() const { return static_cast<double>(_ticks) / TicksPerDay; }
    double TotalHours() const { return static_cast<double>(_ticks) / TicksPerHour; }
    double TotalMinutes() const { return static_cast<double>(_ticks) / TicksPerMinute; }
    double TotalSeconds() const { return static_cast<double>(_ticks) / TicksPerSecond; }
    double TotalMilliseconds() const { return static_cast<double>(_ticks) / TicksPerMillisecond; }

    /// Absolute value; MinValue throws std::overflow_error.
    TimeSpan Duration() const;
    TimeSpan Negate() const { return -*this; }
    TimeSpan Add(TimeSpan other) const { return *this + other; }
    TimeSpan Subtract(TimeSpan other) const { return *this - other; }

    /// Arithmetic throws std::overflow_error on overflow.
    TimeSpan operator-() const;
    friend TimeSpan operator+(TimeSpan a, TimeSpan b);
    friend TimeSpan operator-(TimeSpan a, TimeSpan b);
    TimeSpan& operator+=(TimeSpan other) { return *this = *this + other; }
    TimeSpan& operator-=(TimeSpan other) { return *this = *this - other; }
    friend TimeSpan operator*(TimeSpan a, double factor);
    friend TimeSpan operator/(TimeSpan a, double divisor);
    friend double operator/(TimeSpan a, TimeSpan b) { return static_cast<double>(a._ticks) / b._ticks; }
    friend constexpr bool operator==(TimeSpan a, TimeSpan b) = default;
    friend constexpr auto operator<=>(TimeSpan a, TimeSpan b) = default;
    static int Compare(TimeSpan a, TimeSpan b) { return a < b ? -1 : (a > b ? 1 : 0); }

    /// The constant form "c": [-][d.]hh:mm:ss[.fffffff].
    std::string ToString() const;
    /// "c", "t", "T", "g", "G" or a custom pattern of d, h, m, s, f, F with literals quoted or escaped by "\"
    /// ("hh\:mm\:ss"). Other characters throw base::FormatException, as the platform does.
    std::string ToString(std::string_view format) const;

    /// Reads [ws][-]d | [-][d.]h:m[:s[.fffffff]] [ws]; hours 0..23, minutes and seconds 0..59.
    static bool TryParse(std::string_view text, TimeSpan& result);
    /// As TryParse; a text that does not parse throws base::FormatException.
    static TimeSpan Parse(std::string_view text);

private:
    int64_t _ticks = 0;
};

} // namespace base
