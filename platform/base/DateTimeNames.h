/*
 * Holds the fixed English names and the standard patterns, so that formatting and parsing read the
 * same tables and accept each other's text. Callers find names by position, which makes the order
 * of the entries part of the contract. The patterns are written in the custom pattern language and
 * are expanded by the callers.
 */
#pragma once
// Invariant-culture names and standard patterns shared by date-time formatting and parsing.
#include <array>
#include <string_view>

namespace base::datetime {

// Indexed by the numeric value of DayOfWeek, so Sunday must stay first.
inline constexpr std::array<std::string_view, 7> kDayNames = {"Sunday",   "Monday", "Tuesday", "Wednesday",
                                                              "Thursday", "Friday", "Saturday"};
inline constexpr std::array<std::string_view, 7> kDayAbbreviations = {"Sun", "Mon", "Tue", "Wed", "Thu", "Fri", "Sat"};
// Indexed by month number minus 1.
inline constexpr std::array<std::string_view, 12> kMonthNames = {"January", "February", "March",     "April",
                                                                 "May",     "June",     "July",      "August",
                                                                 "September", "October", "November", "December"};
inline constexpr std::array<std::string_view, 12> kMonthAbbreviations = {"Jan", "Feb", "Mar", "Apr", "May", "Jun",
                                                                         "Jul", "Aug", "Sep", "Oct", "Nov", "Dec"};

// Seven fraction digits hold a tick count exactly, and K adds the zone.
inline constexpr std::string_view kRoundTripPattern = "yyyy'-'MM'-'dd'T'HH':'mm':'ss'.'fffffffK";
// "GMT" is quoted because a bare M would be read as the month.
inline constexpr std::string_view kRfc1123Pattern = "ddd, dd MMM yyyy HH':'mm':'ss 'GMT'";

/// The invariant pattern of a one-letter standard format, or "" when the letter is not one.
inline std::string_view StandardPattern(char letter) {
    // 'F' and 'U' share a pattern; the conversion to UTC that sets 'U' apart is left to the
    // caller.
    switch (letter) {
    case 'd': return "MM/dd/yyyy";
    case 'D': return "dddd, dd MMMM yyyy";
    case 'f': return "dddd, dd MMMM yyyy HH:mm";
    case 'F':
    case 'U': return "dddd, dd MMMM yyyy HH:mm:ss";
    case 'g': return "MM/dd/yyyy HH:mm";
    case 'G': return "MM/dd/yyyy HH:mm:ss";
    case 'M':
    case 'm': return "MMMM dd";
    case 'o':
    case 'O': return kRoundTripPattern;
    case 'R':
    case 'r': return kRfc1123Pattern;
    case 's': return "yyyy'-'MM'-'dd'T'HH':'mm':'ss";
    case 't': return "HH:mm";
    case 'T': return "HH:mm:ss";
    case 'u': return "yyyy'-'MM'-'dd HH':'mm':'ss'Z'";
    case 'Y':
    case 'y': return "yyyy MMMM";
    default: return "";
    }
}

} // namespace base::datetime
