/*
 * Compares profiles by value, names social id types and converts moments to and from file times.
 */
#include "profile/ProfileRecords.h"

#include "base/TimeSpan.h"

#include <array>
#include <stdexcept>

namespace Quorvane::Talewind {

namespace {
// Ticks of 1601-01-01 00:00, where file times count from.
constexpr int64_t kFileTimeEpochTicks = 504'911'232'000'000'000;
} // namespace

bool operator==(const PlayerProfileData& a, const PlayerProfileData& b) { return RecordJson::ToText(a) == RecordJson::ToText(b); }

std::string UserIdTypesName(int32_t value) {
    // The order must follow the values of UserIdTypes, since the value is the index: 3 gives "VK",
    // while 9 gives "9".
    static constexpr std::array<const char*, 7> names = {"None", "Device", "Facebook", "VK", "AppleId", "GooglePlayGames", "GameCenter"};
    if (value >= 0 && value < int32_t(names.size())) return names[size_t(value)];
    return std::to_string(value);
}

int64_t ToFileTimeUtc(const base::DateTime& moment) {
    int64_t ticks = 0;
    try {
        ticks = moment.Kind() == base::DateTimeKind::Utc ? moment.Ticks() : moment.ToUniversalTime().Ticks();
    } catch (const std::out_of_range&) {
        return 0; // a local moment at the edge of the calendar
    }
    // One second after the epoch gives 10,000,000. The epoch itself gives 0, just as earlier
    // moments do, so FromFileTimeUtc cannot restore those.
    return ticks < kFileTimeEpochTicks ? 0 : ticks - kFileTimeEpochTicks;
}

base::DateTime FromFileTimeUtc(int64_t fileTime) { return base::DateTime(kFileTimeEpochTicks + fileTime, base::DateTimeKind::Utc); }

} // namespace Quorvane::Talewind
