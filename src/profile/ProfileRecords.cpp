#include "profile/ProfileRecords.h"

#include "base/TimeSpan.h"

#include <array>
#include <stdexcept>

namespace Quorvane::Talewind {

namespace {
// Ticks of 1601-01-01 00:00, where file times count from.
constexpr int64_t kFileTimeEpochTicks = 504'911'232'000'000'000;
} // namespace

void ProfileJson::OwnForm<BookProfileData>::Write(ProfileJson::Json& j, const BookProfileData& book) {
    j = ProfileJson::Json::object();
    j["bookID"] = book.bookID;
    j["chapter"] = book.chapter;
}

void ProfileJson::OwnForm<BookProfileData>::Read(const ProfileJson::Json& j, BookProfileData& book) {
    if (!j.is_object()) throw Nimbrel::Utilities::JsonReadError("JSON value is not an object");
    if (const auto* id = ProfileJson::FindMember(j, "bookID")) ProfileJson::Read(*id, book.bookID);
    if (const auto* chapter = ProfileJson::FindMember(j, "chapter")) ProfileJson::Read(*chapter, book.chapter);
}

bool operator==(const PlayerProfileData& a, const PlayerProfileData& b) { return ProfileJson::ToText(a) == ProfileJson::ToText(b); }

std::string UserIdTypesName(int32_t value) {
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
    return ticks < kFileTimeEpochTicks ? 0 : ticks - kFileTimeEpochTicks;
}

base::DateTime FromFileTimeUtc(int64_t fileTime) { return base::DateTime(kFileTimeEpochTicks + fileTime, base::DateTimeKind::Utc); }

} // namespace Quorvane::Talewind
