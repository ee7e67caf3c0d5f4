// DateTime parsing: exact patterns, the general parser over the forms the type writes, and the
// time-zone rules of the parse styles.
#include "base/DateTime.h"
#include "base/DateTimeNames.h"
#include "base/FormatException.h"
#include "base/PatternText.h"

#include <array>
#include <optional>

namespace base {

namespace {

using pattern::IsDigit;
using pattern::ReadDigits;

// What the pattern has read so far. The optional members tell "not in the text" from zero, which
// DefaultDate, ResolveHour and ApplyZone depend on. If a pattern names a field twice, the later
// value replaces the earlier one. Ranges are mostly checked in Build, not while reading.
struct Fields {
    std::optional<int64_t> year, month, day, hour, minute, second;
    int64_t fraction = 0;  // ticks
    bool twelveHour = false;
    std::optional<bool> pm;
    std::optional<int64_t> dayOfWeek;
    std::optional<int64_t> offsetTicks;  // a zone in the text
    bool zoneIsZ = false;
};

// Changes ASCII letters only, so matching does not depend on the C locale.
char Lower(char c) { return c >= 'A' && c <= 'Z' ? static_cast<char>(c - 'A' + 'a') : c; }

bool MatchesAt(std::string_view text, size_t pos, std::string_view word) {
    // Needs pos to be no greater than text.size(), as the unsigned subtraction would wrap. The
    // readers keep to this by moving pos only past text they have matched.
    if (text.size() - pos < word.size()) return false;
    for (size_t i = 0; i < word.size(); ++i) {
        if (Lower(text[pos + i]) != Lower(word[i])) return false;
    }
    return true;
}

// Case-insensitive longest-first match of one of names; gives its index.
template <size_t N>
bool ReadName(std::string_view text, size_t& pos, const std::array<std::string_view, N>& names, int64_t& index) {
    // The first match in table order wins. That is enough because no name within one of the tables
    // is the beginning of another.
    for (size_t i = 0; i < N; ++i) {
        if (MatchesAt(text, pos, names[i])) {
            pos += names[i].size();
            index = static_cast<int64_t>(i);
            return true;
        }
    }
    return false;
}

// A single letter takes one or two digits, so "M" reads both "7" and "07"; longer runs need
// exactly two.
bool ReadNumber(std::string_view text, size_t& pos, size_t n, std::optional<int64_t>& field) {
    int64_t value = 0;
    if (!ReadDigits(text, pos, n == 1 ? 1 : 2, 2, value)) return false;
    field = value;
    return true;
}

bool ReadYear(std::string_view text, size_t& pos, size_t n, Fields& f) {
    int64_t value = 0;
    // "yyy" is "at least three digits": 3 or 4; "y" one or two, "yy" two; longer runs exactly that many.
    const size_t minDigits = n == 1 ? 1 : n;
    const size_t maxDigits = n <= 2 ? 2 : (n == 3 ? 4 : n);
    if (!ReadDigits(text, pos, minDigits, maxDigits, value)) return false;
    if (n <= 2) {
        // 49 becomes 2049 and 50 becomes 1950.
        value += value <= 49 ? 2000 : 1900;  // the invariant calendar's two-digit year window
    }
    f.year = value;
    return true;
}

// With n of 3 or more the minutes are required; with fewer they are read only if a colon follows.
// "-05:30" gives -198000000000 ticks.
bool ReadOffset(std::string_view text, size_t& pos, size_t n, Fields& f) {
    if (pos >= text.size() || (text[pos] != '+' && text[pos] != '-')) return false;
    const bool negative = text[pos] == '-';
    ++pos;
    int64_t hours = 0, minutes = 0;
    if (!ReadDigits(text, pos, n >= 2 ? 2 : 1, 2, hours)) return false;
    if (n >= 3 || (pos < text.size() && text[pos] == ':')) {
        if (pos >= text.size() || text[pos] != ':') return false;
        ++pos;
        if (!ReadDigits(text, pos, 2, 2, minutes)) return false;
    }
    if (hours > 14 || minutes > 59) return false;
    const int64_t ticks = hours * TimeSpan::TicksPerHour + minutes * TimeSpan::TicksPerMinute;
    f.offsetTicks = negative ? -ticks : ticks;
    return true;
}

// Succeeds without reading anything when no zone follows. The offset then stays empty, and the
// parse styles decide how the time is taken.
bool ReadKind(std::string_view text, size_t& pos, Fields& f) {
    if (pos < text.size() && (text[pos] == 'Z' || text[pos] == 'z')) {
        ++pos;
        f.offsetTicks = 0;
        f.zoneIsZ = true;
        return true;
    }
    if (pos < text.size() && (text[pos] == '+' || text[pos] == '-')) {
        return ReadOffset(text, pos, 3, f);
    }
    return true;  // no zone
}

bool ReadFraction(std::string_view text, size_t& pos, size_t n, bool optional, Fields& f) {
    const size_t start = pos;
    int64_t digits = 0;
    if (n > 7 || !ReadDigits(text, pos, optional ? 0 : n, n, digits)) return false;
    // Scales the digits to ticks: "5" is multiplied by ten six times and gives 5000000, half a
    // second. Without this, "5" and "0000005" would mean the same.
    for (size_t k = pos - start; k < 7; ++k) digits *= 10;
    f.fraction = digits;
    return true;
}

bool ReadDesignator(std::string_view text, size_t& pos, size_t n, Fields& f) {
    for (std::string_view word : {std::string_view("AM"), std::string_view("PM")}) {
        // A single 't' compares only the first letter, "A" or "P".
        const std::string_view wanted = word.substr(0, n == 1 ? 1 : 2);
        if (MatchesAt(text, pos, wanted)) {
            pos += wanted.size();
            f.pm = word == "PM";
            return true;
        }
    }
    return false;
}

bool ReadLiteral(std::string_view text, size_t& pos, std::string_view literal) {
    // Compares case exactly, unlike the names and the AM/PM designator. At the end of the text
    // substr gives an empty view, so a literal with any characters fails there.
    if (text.substr(pos, literal.size()) != literal) return false;
    pos += literal.size();
    return true;
}

// Matches one pattern element at format[i] against text[pos]; advances both on success.
bool MatchToken(std::string_view text, size_t& pos, std::string_view format, size_t& i, Fields& f) {
    const char c = format[i];
    // For most specifiers n is both the field width and the distance i moves after the switch.
    // Cases that use a different amount of the pattern move i themselves and return early. After a
    // failure i and pos may have moved, which does no harm because ParsePattern gives up at once.
    const size_t n = pattern::RepeatCount(format, i);
    bool ok = true;
    switch (c) {
    case 'y': ok = ReadYear(text, pos, n, f); break;
    case 'M':
        if (n <= 2) { ok = ReadNumber(text, pos, n, f.month); break; }
        { int64_t index = 0; ok = ReadName(text, pos, n == 3 ? datetime::kMonthAbbreviations : datetime::kMonthNames, index); f.month = index + 1; }
        break;
    case 'd':
        if (n <= 2) { ok = ReadNumber(text, pos, n, f.day); break; }
        { int64_t index = 0; ok = ReadName(text, pos, n == 3 ? datetime::kDayAbbreviations : datetime::kDayNames, index); f.dayOfWeek = index; }
        break;
    // Remembers the twelve-hour clock for ResolveHour, then reads the digits as 'H' does.
    case 'h': f.twelveHour = true; [[fallthrough]];
    case 'H': ok = ReadNumber(text, pos, n, f.hour); break;
    case 'm': ok = ReadNumber(text, pos, n, f.minute); break;
    case 's': ok = ReadNumber(text, pos, n, f.second); break;
    case 'f':
    case 'F': ok = ReadFraction(text, pos, n, c == 'F', f); break;
    case 't': ok = ReadDesignator(text, pos, n, f); break;
    case 'z': ok = ReadOffset(text, pos, n, f); break;
    case 'K': ok = ReadKind(text, pos, f); i += 1; return ok;
    case 'g': ok = ReadLiteral(text, pos, "A.D.") || ReadLiteral(text, pos, "AD"); break;
    case '\'':
    case '"': {
        std::string literal;
        const size_t used = pattern::ReadQuoted(format, i, literal);
        i += used;
        return used != 0 && ReadLiteral(text, pos, literal);
    }
    // The bound is tested before substr is reached, so a backslash at the end of the pattern fails
    // instead of reading past it.
    case '\\': i += 2; return i <= format.size() && ReadLiteral(text, pos, format.substr(i - 1, 1));
    // Skips only the percent sign; the next call matches the specifier, which must be there.
    case '%': i += 1; return i < format.size();
    case '.':
        // A point before an optional fraction is optional too.
        if (i + 1 < format.size() && format[i + 1] == 'F' && (pos >= text.size() || text[pos] != '.')) {
            // Steps over the point and the whole run of F, leaving the fraction at 0. This is how
            // "HH:mm:ss.FFFFFFF" accepts "12:30:05".
            i += 1 + pattern::RepeatCount(format, i + 1);
            return true;
        }
        i += 1;
        return ReadLiteral(text, pos, ".");
    default: i += 1; return ReadLiteral(text, pos, format.substr(i - 1, 1));
    }
    i += n;
    return ok;
}

bool ResolveHour(Fields& f) {
    if (!f.hour) {
        f.hour = 0;
        // A designator without an hour is refused; otherwise a missing hour means midnight.
        return !f.pm;
    }
    if (f.pm) {  // with an AM/PM designator the hour is 0..12 on the twelve-hour clock
        if (*f.hour > 12) return false;
        // The remainder turns 12 into 0 first, so 12 AM gives 0, 12 PM gives 12 and 3 PM gives 15.
        f.hour = *f.hour % 12 + (*f.pm ? 12 : 0);
        return true;
    }
    return *f.hour < (f.twelveHour ? 13 : 24);
}

// A text with only a time gets today's local date. Once any part of the date is given, a missing
// year is the current one and a missing month or day is 1, so a lone year means its January 1.
void DefaultDate(Fields& f) {
    if (!f.year && !f.month && !f.day) {
        const DateTime today = DateTime::Today();
        f.year = today.Year();
        f.month = today.Month();
        f.day = today.Day();
        return;
    }
    if (!f.year) f.year = DateTime::Now().Year();
    if (!f.month) f.month = 1;
    if (!f.day) f.day = 1;
}

bool ApplyZone(int64_t ticks, const Fields& f, DateTimeStyles styles, DateTime& result) {
    const bool adjust = HasStyle(styles, DateTimeStyles::AdjustToUniversal);
    // A zone found in the text takes precedence over the Assume styles.
    if (f.offsetTicks) {
        // 12:00 at +02:00 is 10:00 UTC. The shift can leave the range near either end, so it is
        // checked here to give false where the constructor would throw.
        const int64_t utc = ticks - *f.offsetTicks;
        if (utc < 0 || utc > DateTime::MaxTicks) return false;
        const DateTime instant(utc, DateTimeKind::Utc);
        // RoundtripKind keeps UTC only for "Z" or a literal that names UTC. A written "+00:00" has
        // the same offset but still becomes local time.
        const bool keepUtc = adjust || (f.zoneIsZ && HasStyle(styles, DateTimeStyles::RoundtripKind));
        result = keepUtc ? instant : instant.ToLocalTime();
        return true;
    }
    // Tested before AssumeLocal, so it wins if both flags are set. Without AdjustToUniversal the
    // moment is still returned as local time.
    if (HasStyle(styles, DateTimeStyles::AssumeUniversal)) {
        const DateTime instant(ticks, DateTimeKind::Utc);
        result = adjust ? instant : instant.ToLocalTime();
    } else if (HasStyle(styles, DateTimeStyles::AssumeLocal)) {
        const DateTime local(ticks, DateTimeKind::Local);
        result = adjust ? local.ToUniversalTime() : local;
    } else {
        result = DateTime(ticks, DateTimeKind::Unspecified);
    }
    return true;
}

bool Build(Fields& f, DateTimeStyles styles, DateTime& result) {
    // Has to run before the lines below, which read year, month and day without testing that they
    // are present.
    DefaultDate(f);
    if (!ResolveHour(f)) return false;
    const int64_t minute = f.minute.value_or(0), second = f.second.value_or(0);
    // Done while the values are still 64 bits wide, because a long run of 'y' can read a year that
    // would not survive the cast to int32_t.
    if (*f.year < 1 || *f.year > 9999 || *f.month < 1 || *f.month > 12 || minute > 59 || second > 59) return false;
    const auto y = static_cast<int32_t>(*f.year), m = static_cast<int32_t>(*f.month), d = static_cast<int32_t>(*f.day);
    // Catches days such as February 30 and answers false; the constructor would throw for them.
    if (!DateTime::IsValid(y, m, d, static_cast<int32_t>(*f.hour), static_cast<int32_t>(minute), static_cast<int32_t>(second))) {
        return false;
    }
    const DateTime date(y, m, d, static_cast<int32_t>(*f.hour), static_cast<int32_t>(minute), static_cast<int32_t>(second));
    // A weekday in the text must agree with the date: "Mon, 01 Jan 1970 00:00:00 GMT" is refused
    // because that day was a Thursday.
    if (f.dayOfWeek && static_cast<int64_t>(date.DayOfWeek()) != *f.dayOfWeek) return false;
    // The fraction is below one second, so the sum cannot pass MaxTicks.
    return ApplyZone(date.Ticks() + f.fraction, f, styles, result);
}

// A pattern, with a flag for the standard forms whose literal "GMT" or "Z" names UTC.
bool ParsePattern(std::string_view text, std::string_view format, bool utcLiteral, DateTimeStyles styles,
                  DateTime& result) {
    Fields f;
    size_t pos = 0;
    for (size_t i = 0; i < format.size();) {
        if (!MatchToken(text, pos, format, i, f)) return false;
    }
    // Text left over after the pattern is a failure. The general parser relies on this to move
    // from a shorter form to a longer one.
    if (pos != text.size()) return false;
    // The quoted "GMT" or "Z" was matched as plain text and set no offset, so the zone is recorded
    // here.
    if (utcLiteral) {
        f.offsetTicks = 0;
        f.zoneIsZ = true;
    }
    return Build(f, styles, result);
}

bool ParseOneFormat(std::string_view text, std::string_view format, DateTimeStyles styles, DateTime& result) {
    if (format.empty()) return false;
    if (format.size() == 1) {
        const std::string_view standard = datetime::StandardPattern(format[0]);
        // These three carry a literal that names UTC. 'U' does not, so its text is read as having
        // no zone.
        const bool utcLiteral = format == "R" || format == "r" || format == "u";
        return !standard.empty() && ParsePattern(text, standard, utcLiteral, styles, result);
    }
    return ParsePattern(text, format, false, styles, result);
}

struct GeneralForm {
    std::string_view pattern;
    bool utcLiteral;
};

// Tried from top to bottom, and the first form that fits the whole text wins. "1/2/2024 3:04:05
// PM" fails the H form because " PM" is left over, then matches the one with tt. With slashes the
// month comes first, so 3/4/2024 is March 4.
constexpr GeneralForm kGeneralForms[] = {
    {"yyy-MM-dd'T'HH:mm:ss.FFFFFFFK", false}, {"yyy-MM-dd'T'HH:mmK", false},
    {"yyy-MM-dd HH:mm:ss.FFFFFFFK", false},   {"yyy-MM-dd HH:mmK", false},
    {"yyy-MM-dd", false},                     {"M/d/yyyy H:mm:ss.FFFFFFF", false},
    {"M/d/yyyy h:mm:ss tt", false},           {"M/d/yyyy H:mm", false},
    {"M/d/yyyy h:mm tt", false},              {"M/d/yyyy", false},
    {datetime::kRfc1123Pattern, true},        {"HH:mm:ss.FFFFFFF", false},
    {"HH:mm", false},
};


} // namespace

bool DateTime::TryParse(std::string_view text, DateTime& result, DateTimeStyles styles) {
    text = pattern::TrimBlanks(text);
    for (const GeneralForm& form : kGeneralForms) {
        // result can be passed straight through because ApplyZone assigns it only once the checks
        // have passed, so a form that fails leaves it as it was.
        if (ParsePattern(text, form.pattern, form.utcLiteral, styles, result)) {
            return true;
        }
    }
    return false;
}

DateTime DateTime::Parse(std::string_view text, DateTimeStyles styles) {
    DateTime result;
    if (!TryParse(text, result, styles)) {
        // TryParse trims its own copy of the view, so the message shows the text as the caller
        // gave it.
        throw FormatException("String '" + std::string(text) + "' was not recognized as a valid DateTime.");
    }
    return result;
}

// Blanks around the text are not trimmed here, unlike in TryParse; they must be part of the
// format.
bool DateTime::TryParseExact(std::string_view text, std::string_view format, DateTimeStyles styles, DateTime& result) {
    DateTime parsed;
    if (!ParseOneFormat(text, format, styles, parsed)) return false;
    result = parsed;
    return true;
}

bool DateTime::TryParseExact(std::string_view text, std::initializer_list<std::string_view> formats,
                             DateTimeStyles styles, DateTime& result) {
    // Formats are tried in the order given and the first match decides, so put the preferred
    // reading of an ambiguous text first. An empty list gives false.
    for (std::string_view format : formats) {
        if (TryParseExact(text, format, styles, result)) return true;
    }
    return false;
}

DateTime DateTime::ParseExact(std::string_view text, std::string_view format, DateTimeStyles styles) {
    DateTime result;
    if (!TryParseExact(text, format, styles, result)) {
        throw FormatException("String '" + std::string(text) + "' was not recognized as a valid DateTime.");
    }
    return result;
}

} // namespace base
