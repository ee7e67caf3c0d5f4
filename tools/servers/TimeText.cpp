#include "servers/TimeText.h"

#include <cstdio>

namespace servers {
namespace {

using std::chrono::days;
using std::chrono::floor;

struct Parts {
    std::chrono::year_month_day date;
    std::chrono::hh_mm_ss<std::chrono::seconds> clock;
    unsigned weekday;
};

Parts split(TimePoint time) {
    auto day = floor<days>(time);
    return {std::chrono::year_month_day(day), std::chrono::hh_mm_ss<std::chrono::seconds>(time - day),
            std::chrono::weekday(day).c_encoding()};
}

} // namespace

TimePoint systemNow() { return floor<std::chrono::seconds>(std::chrono::system_clock::now()); }

std::string httpDate(TimePoint time) {
    static constexpr const char* Days[] = {"Sun", "Mon", "Tue", "Wed", "Thu", "Fri", "Sat"};
    static constexpr const char* Months[] = {"Jan", "Feb", "Mar", "Apr", "May", "Jun",
                                             "Jul", "Aug", "Sep", "Oct", "Nov", "Dec"};
    Parts p = split(time);
    char text[40];
    std::snprintf(text, sizeof text, "%s, %02u %s %04d %02ld:%02ld:%02ld GMT", Days[p.weekday],
                  static_cast<unsigned>(p.date.day()), Months[static_cast<unsigned>(p.date.month()) - 1],
                  static_cast<int>(p.date.year()), static_cast<long>(p.clock.hours().count()),
                  static_cast<long>(p.clock.minutes().count()), static_cast<long>(p.clock.seconds().count()));
    return text;
}

std::string sortableText(TimePoint time) {
    Parts p = split(time);
    char text[32];
    std::snprintf(text, sizeof text, "%04d-%02u-%02u %02ld:%02ld:%02ld", static_cast<int>(p.date.year()),
                  static_cast<unsigned>(p.date.month()), static_cast<unsigned>(p.date.day()),
                  static_cast<long>(p.clock.hours().count()), static_cast<long>(p.clock.minutes().count()),
                  static_cast<long>(p.clock.seconds().count()));
    return text;
}

std::string isoText(TimePoint time) {
    std::string text = sortableText(time);
    text[10] = 'T';
    return text + "Z";
}

std::optional<TimePoint> parseSortableText(std::string_view text) {
    // year (3+ digits) "-" MM "-" dd " " HH ":" mm ":" ss
    std::size_t dash = text.find('-');
    if (dash == std::string_view::npos || dash < 3 || dash > 6 || text.size() != dash + 15) {
        return std::nullopt;
    }
    static constexpr std::string_view Shape = "-00-00 00:00:00";
    for (std::size_t i = 0; i < text.size(); ++i) {
        char want = i < dash ? '0' : Shape[i - dash];
        bool ok = want == '0' ? (text[i] >= '0' && text[i] <= '9') : text[i] == want;
        if (!ok) {
            return std::nullopt;
        }
    }
    auto number = [&](std::size_t at, std::size_t length) {
        int value = 0;
        for (std::size_t i = at; i < at + length; ++i) {
            value = value * 10 + (text[i] - '0');
        }
        return value;
    };
    std::chrono::year_month_day date{std::chrono::year(number(0, dash)),
                                     std::chrono::month(static_cast<unsigned>(number(dash + 1, 2))),
                                     std::chrono::day(static_cast<unsigned>(number(dash + 4, 2)))};
    int hours = number(dash + 7, 2);
    int minutes = number(dash + 10, 2);
    int seconds = number(dash + 13, 2);
    if (!date.ok() || hours > 23 || minutes > 59 || seconds > 59) {
        return std::nullopt;
    }
    return std::chrono::sys_days(date) + std::chrono::hours(hours) + std::chrono::minutes(minutes) +
           std::chrono::seconds(seconds);
}

TimePoint nextMidnight(TimePoint time) { return floor<days>(time) + days(1); }

std::string dayText(TimePoint time) { return sortableText(time).substr(0, 10); }

} // namespace servers
