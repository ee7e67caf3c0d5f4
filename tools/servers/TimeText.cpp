/*
 * Converts between whole-second UTC time points and the protocols' date texts by way of Unix
 * seconds and base::DateTime format patterns.
 */
#include "servers/TimeText.h"

#include "base/DateTime.h"

namespace servers {
namespace {

base::DateTime dateTimeOf(TimePoint time) {
    // TimePoint counts whole seconds, so count() already is the Unix time.
    return base::DateTime::FromUnixTimeSeconds(time.time_since_epoch().count());
}

} // namespace

TimePoint systemNow() { return std::chrono::floor<std::chrono::seconds>(std::chrono::system_clock::now()); }

std::string httpDate(TimePoint time) { return dateTimeOf(time).ToString("ddd, dd MMM yyyy HH:mm:ss 'GMT'"); }

std::string sortableText(TimePoint time) { return dateTimeOf(time).ToString("yyyy-MM-dd HH:mm:ss"); }

std::string isoText(TimePoint time) { return dateTimeOf(time).ToString("yyyy-MM-dd'T'HH:mm:ss'Z'"); }

std::optional<TimePoint> parseSortableText(std::string_view text) {
    base::DateTime parsed;
    // The clients' form: a year of at least three digits, so that a never-saved record's first day reads.
    if (!base::DateTime::TryParseExact(text, "yyy-MM-dd HH:mm:ss", base::DateTimeStyles::None, parsed)) {
        return std::nullopt;
    }
    return TimePoint(std::chrono::seconds(parsed.ToUnixTimeSeconds()));
}

TimePoint nextMidnight(TimePoint time) {
    // Flooring before adding a day makes the result strictly later, even at midnight itself:
    // 2024-05-03 00:00:00 gives 2024-05-04 00:00:00.
    return std::chrono::floor<std::chrono::days>(time) + std::chrono::days(1);
}

std::string dayText(TimePoint time) { return dateTimeOf(time).ToString("yyyy-MM-dd"); }

} // namespace servers
