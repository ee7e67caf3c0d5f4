#pragma once
// The servers' clock and the date texts of both protocols (all UTC, whole seconds).
#include <chrono>
#include <cstdint>
#include <functional>
#include <optional>
#include <string>
#include <string_view>

namespace servers {

using TimePoint = std::chrono::sys_seconds;
/// The current time; tests give a fixed or stepped clock.
using Clock = std::function<TimePoint()>;

/// The system clock truncated to whole seconds.
TimePoint systemNow();

/// HTTP date: "Sun, 06 Nov 1994 08:49:37 GMT".
std::string httpDate(TimePoint time);
/// The game server's form "yyyy-MM-dd HH:mm:ss".
std::string sortableText(TimePoint time);
/// ISO 8601 round-trip form of a UTC value with whole seconds: "2021-03-01T10:20:30Z".
std::string isoText(TimePoint time);
/// Reads "yyy-MM-dd HH:mm:ss" (a year of three or four digits, as the clients write it); nothing for any
/// other text.
std::optional<TimePoint> parseSortableText(std::string_view text);
/// The next midnight (UTC) after `time`.
TimePoint nextMidnight(TimePoint time);
/// The UTC day of `time` as "yyyy-MM-dd".
std::string dayText(TimePoint time);

} // namespace servers
