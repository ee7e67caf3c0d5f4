/*
 * Turns lengths of time into text and back, and does checked arithmetic on one signed 64-bit tick
 * count. Scaled doubles pass through FromUnits and integer totals through CheckedTicks; both throw
 * rather than wrap. For output, Split takes the magnitude apart and StandardForm or CustomToken
 * writes the pieces. For input, TryParse takes off blanks and sign, ParseBody reads an unsigned
 * length, and the sign is put back last.
 */
#include "base/TimeSpan.h"

#include "base/FormatException.h"
#include "base/PatternText.h"

#include <cmath>
#include <limits>
#include <stdexcept>

namespace base {

// The constexpr constructor makes these constant-initialised, so static initialisers in other
// files can use them whatever the start-up order.
const TimeSpan TimeSpan::Zero{0};
const TimeSpan TimeSpan::MinValue{std::numeric_limits<int64_t>::min()};
const TimeSpan TimeSpan::MaxValue{std::numeric_limits<int64_t>::max()};

namespace {

constexpr const char* kOverflow = "TimeSpan overflowed because the duration is too long.";

// std::round takes halves away from zero: 3 ticks * 0.5 is 1.5 and gives 2, -3 ticks * 0.5 gives
// -2.
TimeSpan FromUnits(double value, int64_t ticksPerUnit) {
    // NaN compares false with everything, so it would slip through the range test below and reach
    // a cast that is undefined for it. Infinities need no test of their own; the range test stops
    // them.
    if (std::isnan(value)) {
        throw std::overflow_error("TimeSpan does not accept floating point Not-a-Number values.");
    }
    const double ticks = std::round(value * static_cast<double>(ticksPerUnit));
    // 2^63 is the first double out of range; anything below it converts exactly.
    if (ticks >= 9223372036854775808.0 || ticks < -9223372036854775808.0) {
        throw std::overflow_error(kOverflow);
    }
    return TimeSpan(static_cast<int64_t>(ticks));
}

// Takes 128 bits so that callers can add or multiply first and test once; in 64 bits the overflow
// would already have happened.
int64_t CheckedTicks(__int128 ticks) {
    if (ticks > std::numeric_limits<int64_t>::max() || ticks < std::numeric_limits<int64_t>::min()) {
        throw std::overflow_error(kOverflow);
    }
    return static_cast<int64_t>(ticks);
}

// Subtracting in unsigned arithmetic gives the minimum value its true magnitude, 2^63, which a
// signed negation cannot hold.
uint64_t Magnitude(int64_t ticks) {
    return ticks < 0 ? 0 - static_cast<uint64_t>(ticks) : static_cast<uint64_t>(ticks);
}

// A span taken apart by magnitude: the numbers are never negative and the sign is kept apart.
// `fraction` counts ticks below one second, 0 to 9'999'999.
struct Parts {
    bool negative;
    uint64_t days, hours, minutes, seconds, fraction;
};

// Each unit is divided out of the full magnitude and then reduced by the next larger one. For
// -54'000'000'000 ticks (-1.5 hours): negative, 0 days, 1 hour, 90 % 60 = 30 minutes.
Parts Split(int64_t ticks) {
    const uint64_t t = Magnitude(ticks);
    const auto perDay = static_cast<uint64_t>(TimeSpan::TicksPerDay);
    return Parts{ticks < 0,
                 t / perDay,
                 t / TimeSpan::TicksPerHour % 24,
                 t / TimeSpan::TicksPerMinute % 60,
                 t / TimeSpan::TicksPerSecond % 60,
                 t % TimeSpan::TicksPerSecond};
}

std::string Pad(uint64_t value, size_t digits) { return pattern::PadNumber(static_cast<int64_t>(value), digits); }

// [-][d.]hh:mm:ss[.fffffff], or with general (g) [-][d:]h:mm:ss[.FFFFFFF], or long general (G).
std::string StandardForm(int64_t ticks, char kind) {
    const Parts p = Split(ticks);
    std::string out = p.negative ? "-" : "";
    // Days and fraction are written here even when they are zero; the other two kinds leave them
    // out.
    if (kind == 'G') {
        return out + Pad(p.days, 1) + ":" + Pad(p.hours, 2) + ":" + Pad(p.minutes, 2) + ":" + Pad(p.seconds, 2) + "." +
               Pad(p.fraction, 7);
    }
    if (p.days != 0) {
        out += Pad(p.days, 1) + (kind == 'g' ? ":" : ".");
    }
    out += Pad(p.hours, kind == 'g' ? 1 : 2) + ":" + Pad(p.minutes, 2) + ":" + Pad(p.seconds, 2);
    if (p.fraction != 0) {
        const bool trim = kind == 'g';
        out += "." + pattern::FractionDigits(static_cast<int64_t>(p.fraction), 7, trim);
    }
    return out;
}

// One custom specifier at format[i]; appends its text and returns the pattern characters used.
size_t CustomToken(std::string_view format, size_t i, const Parts& p, std::string& out) {
    const char c = format[i];
    const size_t n = pattern::RepeatCount(format, i);
    // Each accepted case returns from inside the switch; a break means the specifier is not valid
    // and leads to the throw at the end. The sign is not written for custom patterns, so a span
    // and its negation give the same text.
    switch (c) {
    case 'd':
        if (n > 8) break;
        out += Pad(p.days, n);
        return n;
    case 'h':
    case 'm':
    case 's':
        if (n > 2) break;
        out += Pad(c == 'h' ? p.hours : (c == 'm' ? p.minutes : p.seconds), n);
        return n;
    case 'f':
    case 'F':
        if (n > 7) break;
        out += pattern::FractionDigits(static_cast<int64_t>(p.fraction), n, c == 'F');
        return n;
    case '\'':
    case '"': {
        const size_t used = pattern::ReadQuoted(format, i, out);
        // Zero must become an error: as a step it would keep ToString's loop at the same place for
        // good.
        if (used == 0) break;
        return used;
    }
    case '\\':
        if (i + 1 >= format.size()) break;
        out += format[i + 1];
        return 2;
    case '%':
        // The percent sign is used up alone, and the next call handles the specifier after it. It
        // therefore needs a follower that is not another percent sign.
        if (i + 1 >= format.size() || format[i + 1] == '%') break;
        return 1;
    default:
        break;
    }
    throw FormatException();
}

} // namespace

TimeSpan::TimeSpan(int32_t hours, int32_t minutes, int32_t seconds) : TimeSpan(0, hours, minutes, seconds) {}

TimeSpan::TimeSpan(int32_t days, int32_t hours, int32_t minutes, int32_t seconds, int32_t milliseconds) {
    // The parts need not be in their usual ranges and may differ in sign: 1 day and -1 hour make
    // 23 hours. The 128-bit sum cannot overflow, even with every argument at its int32_t limit.
    const __int128 ms = (static_cast<__int128>(days) * 86400 + static_cast<__int128>(hours) * 3600 +
                         static_cast<__int128>(minutes) * 60 + seconds) * 1000 + milliseconds;
    _ticks = CheckedTicks(ms * TicksPerMillisecond);
}

TimeSpan TimeSpan::FromMilliseconds(double value) { return FromUnits(value, TicksPerMillisecond); }
TimeSpan TimeSpan::FromSeconds(double value) { return FromUnits(value, TicksPerSecond); }
TimeSpan TimeSpan::FromMinutes(double value) { return FromUnits(value, TicksPerMinute); }
TimeSpan TimeSpan::FromHours(double value) { return FromUnits(value, TicksPerHour); }
TimeSpan TimeSpan::FromDays(double value) { return FromUnits(value, TicksPerDay); }

TimeSpan TimeSpan::Duration() const { return _ticks < 0 ? -*this : *this; }

TimeSpan TimeSpan::operator-() const {
    if (_ticks == std::numeric_limits<int64_t>::min()) {
        throw std::overflow_error("Negating the minimum value of a twos complement number is invalid.");
    }
    return TimeSpan(-_ticks);
}

TimeSpan operator+(TimeSpan a, TimeSpan b) { return TimeSpan(CheckedTicks(static_cast<__int128>(a._ticks) + b._ticks)); }
TimeSpan operator-(TimeSpan a, TimeSpan b) { return TimeSpan(CheckedTicks(static_cast<__int128>(a._ticks) - b._ticks)); }
TimeSpan operator*(TimeSpan a, double factor) { return FromUnits(static_cast<double>(a._ticks) * factor, 1); }
// A zero divisor needs no check here: a non-zero span gives infinity and a zero span NaN, and
// FromUnits throws for both.
TimeSpan operator/(TimeSpan a, double divisor) { return FromUnits(static_cast<double>(a._ticks) / divisor, 1); }

std::string TimeSpan::ToString() const { return StandardForm(_ticks, 'c'); }

std::string TimeSpan::ToString(std::string_view format) const {
    if (format.empty() || format == "c" || format == "t" || format == "T") {
        return StandardForm(_ticks, 'c');
    }
    // "g" and "G" have a meaning only as the whole format; inside a longer pattern CustomToken
    // rejects them.
    if (format == "g" || format == "G") {
        return StandardForm(_ticks, format[0]);
    }
    const Parts p = Split(_ticks);
    std::string out;
    for (size_t i = 0; i < format.size();) {
        i += CustomToken(format, i, p, out);
    }
    return out;
}

namespace {

bool ReadFraction(std::string_view text, size_t& pos, int64_t& ticks) {
    const size_t start = pos;
    int64_t digits = 0;
    if (!pattern::ReadDigits(text, pos, 1, 7, digits)) {
        return false;
    }
    // Scales the digits to ticks by filling up to seven places: "5" becomes 5'000'000, half a
    // second, while "0000001" stays one tick.
    for (size_t n = pos - start; n < 7; ++n) {
        digits *= 10;
    }
    ticks = digits;
    return true;
}

// Reads a length without sign and leaves pos after the last character used; the caller checks that
// nothing follows. What the first number means depends on what comes next: "6" is six days, "6:30"
// six hours and a half, "6.12:00" six and a half days.
bool ParseBody(std::string_view text, size_t& pos, int64_t& ticks) {
    int64_t first = 0;
    if (!pattern::ReadDigits(text, pos, 1, 8, first)) {
        return false;
    }
    if (pos == text.size()) {  // days alone
        // 10'675'199 is the largest count of whole days that fits in 64 bits, so the product below
        // cannot overflow.
        if (first > 10'675'199) return false;
        ticks = first * TimeSpan::TicksPerDay;
        return true;
    }
    int64_t days = 0;
    int64_t hours = first;
    if (text[pos] == '.') {
        days = first;
        ++pos;
        if (!pattern::ReadDigits(text, pos, 1, 2, hours)) return false;
    }
    int64_t minutes = 0, seconds = 0, fraction = 0;
    if (pos >= text.size() || text[pos] != ':') return false;
    ++pos;
    if (!pattern::ReadDigits(text, pos, 1, 2, minutes)) return false;
    if (pos < text.size() && text[pos] == ':') {
        ++pos;
        if (!pattern::ReadDigits(text, pos, 1, 2, seconds)) return false;
        if (pos < text.size() && text[pos] == '.') {
            ++pos;
            if (!ReadFraction(text, pos, fraction)) return false;
        }
    }
    // The first number may have up to eight digits, so "24:00" gets this far and is refused here;
    // a whole day has to be written as days.
    if (hours > 23 || minutes > 59 || seconds > 59 || days > 10'675'199) {
        return false;
    }
    const __int128 total = static_cast<__int128>(days) * TimeSpan::TicksPerDay + hours * TimeSpan::TicksPerHour +
                           minutes * TimeSpan::TicksPerMinute + seconds * TimeSpan::TicksPerSecond + fraction;
    // The day limit alone is not enough: 10675199.02:48:05.4775807 is exactly the maximum, and one
    // tick more is refused.
    if (total > std::numeric_limits<int64_t>::max()) return false;
    ticks = static_cast<int64_t>(total);
    return true;
}

} // namespace

bool TimeSpan::TryParse(std::string_view text, TimeSpan& result) {
    text = pattern::TrimBlanks(text);
    size_t pos = 0;
    const bool negative = !text.empty() && text[0] == '-';
    if (negative) ++pos;
    int64_t ticks = 0;
    if (!ParseBody(text, pos, ticks) || pos != text.size()) {
        return false;
    }
    // `result` is written only on success. The sign covers the whole length, so "-1.12:00" is -36
    // hours.
    result = TimeSpan(negative ? -ticks : ticks);
    return true;
}

TimeSpan TimeSpan::Parse(std::string_view text) {
    TimeSpan result;
    if (!TryParse(text, result)) {
        throw FormatException("String '" + std::string(text) + "' was not recognized as a valid TimeSpan.");
    }
    return result;
}

} // namespace base
