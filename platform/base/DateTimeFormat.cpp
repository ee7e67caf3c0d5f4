// DateTime::ToString: standard formats and custom patterns under the invariant culture.
#include "base/DateTime.h"
#include "base/DateTimeNames.h"
#include "base/FormatException.h"
#include "base/PatternText.h"

#include <algorithm>

namespace base {

namespace {

using pattern::PadNumber;

// For an offset of five and a half hours west, n = 1 gives "-5", 2 gives "-05" and 3 gives
// "-05:30"; the shorter forms drop the minutes. The sign is taken off first so that the divisions
// work on a positive number.
std::string OffsetText(int64_t offsetTicks, size_t n) {
    const char sign = offsetTicks < 0 ? '-' : '+';
    const int64_t minutes = (offsetTicks < 0 ? -offsetTicks : offsetTicks) / TimeSpan::TicksPerMinute;
    std::string out(1, sign);
    if (n == 1) {
        return out + PadNumber(minutes / 60, 1);
    }
    out += PadNumber(minutes / 60, 2);
    return n == 2 ? out : out + ":" + PadNumber(minutes % 60, 2);
}

// An Unspecified value is not zero here: LocalOffset reads its ticks as UTC and returns the local
// zone's offset at that moment.
int64_t ZoneOffsetTicks(const DateTime& value) {
    return value.Kind() == DateTimeKind::Utc ? 0 : value.LocalOffset().Ticks();
}

std::string KindSuffix(const DateTime& value) {
    switch (value.Kind()) {
    case DateTimeKind::Utc: return "Z";
    case DateTimeKind::Local: return OffsetText(value.LocalOffset().Ticks(), 3);
    default: return "";
    }
}

void AppendFraction(const DateTime& value, size_t n, bool trim, std::string& out) {
    // One tick is the seventh decimal of a second, so there are no further digits to write.
    if (n > 7) {
        throw FormatException();
    }
    const std::string digits = pattern::FractionDigits(value.Ticks() % TimeSpan::TicksPerSecond, n, trim);
    // This looks back at text already written, so the point must be in out before the fraction is
    // appended. "ss.FFF" at exactly 5 seconds gives "05".
    if (digits.empty() && trim && !out.empty() && out.back() == '.') {
        out.pop_back();  // an optional fraction that is zero takes its point with it
    }
    out += digits;
}

std::string NumberOrName(int32_t number, size_t n, std::string_view abbreviation, std::string_view name) {
    if (n <= 2) return PadNumber(number, n);
    return std::string(n == 3 ? abbreviation : name);
}

// One custom specifier at format[i]; appends its text and returns the pattern characters used.
size_t AppendToken(const DateTime& v, std::string_view format, size_t i, std::string& out) {
    const char c = format[i];
    const size_t n = pattern::RepeatCount(format, i);
    // The numeric value of DayOfWeek, Sunday being 0, is the index into the day tables.
    const auto dow = static_cast<size_t>(v.DayOfWeek());
    switch (c) {
    case 'd': out += NumberOrName(v.Day(), n, datetime::kDayAbbreviations[dow], datetime::kDayNames[dow]); return n;
    case 'M':
        out += NumberOrName(v.Month(), n, datetime::kMonthAbbreviations[v.Month() - 1], datetime::kMonthNames[v.Month() - 1]);
        return n;
    case 'y': out += n <= 2 ? PadNumber(v.Year() % 100, n) : PadNumber(v.Year(), n); return n;
    // On the twelve-hour clock hours 0 and 12 both show as 12, and 13 shows as 1.
    case 'h': out += PadNumber(v.Hour() % 12 == 0 ? 12 : v.Hour() % 12, std::min<size_t>(n, 2)); return n;
    case 'H': out += PadNumber(v.Hour(), std::min<size_t>(n, 2)); return n;
    case 'm': out += PadNumber(v.Minute(), std::min<size_t>(n, 2)); return n;
    case 's': out += PadNumber(v.Second(), std::min<size_t>(n, 2)); return n;
    case 'f':
    case 'F': AppendFraction(v, n, c == 'F', out); return n;
    case 't': out += (v.Hour() < 12 ? std::string_view("AM") : std::string_view("PM")).substr(0, n == 1 ? 1 : 2); return n;
    case 'g': out += "A.D."; return n;
    // Returns 1 rather than n, so a run of K writes the suffix once per letter.
    case 'K': out += KindSuffix(v); return 1;
    case 'z': out += OffsetText(ZoneOffsetTicks(v), std::min<size_t>(n, 3)); return n;
    case '\'':
    case '"': {
        const size_t used = pattern::ReadQuoted(format, i, out);
        // Besides reporting a bad pattern, this keeps a count of 0 away from FormatCustom, whose
        // loop would then stay on the same character.
        if (used == 0) throw FormatException();
        return used;
    }
    case '\\':
        if (i + 1 >= format.size()) throw FormatException();
        out += format[i + 1];
        return 2;
    case '%':
        if (i + 1 >= format.size() || format[i + 1] == '%') throw FormatException();
        // Only the percent sign is used up; the next round reads the specifier behind it. "%d"
        // thus gives the day number, while "d" alone is a standard format.
        return 1;
    default: out += c; return 1;
    }
}

std::string FormatCustom(const DateTime& value, std::string_view format) {
    std::string out;
    // AppendToken reports how far it read, so any new specifier must return at least 1 for the
    // loop to end.
    for (size_t i = 0; i < format.size();) {
        i += AppendToken(value, format, i, out);
    }
    return out;
}

} // namespace

std::string DateTime::ToString() const { return FormatCustom(*this, datetime::StandardPattern('G')); }

std::string DateTime::ToString(std::string_view format) const {
    if (format.empty()) {
        return ToString();
    }
    if (format.size() == 1) {
        const std::string_view standard = datetime::StandardPattern(format[0]);
        if (standard.empty()) {
            throw FormatException("Input string was not in a correct format.");
        }
        // Only 'U' converts the moment first. The other letters print the value's own clock
        // fields, including 'u' and 'R', whose patterns carry a literal "Z" or "GMT".
        return FormatCustom(format[0] == 'U' ? ToUniversalTime() : *this, standard);
    }
    return FormatCustom(*this, format);
}

} // namespace base
