/*
 * Copies outfits field by field and wraps the RecordJson calls, so that a ReadError becomes a
 * logged warning and a false result.
 */
#include "ink/BookProfileData.h"

#include "engine/Debug.h"

namespace Quorvane::Talewind {

Equipment Equipment::CopyOf(const Equipment* source) {
    Equipment copy;
    if (!source) return copy;
    copy.name = source->name;
    copy.bodyID = source->bodyID;
    copy.hairID = source->hairID;
    copy.wearID = source->wearID;
    copy.accessoryIDs = source->accessoryIDs;
    copy.hairColor = source->hairColor;
    return copy;
}

std::string BookProfileData::ToJson() const { return RecordJson::ToText(*this); }

bool BookProfileData::TryFromJson(std::string_view json, BookProfileData& out, std::string* error) {
    try {
        // Only ReadError is turned into false; a std::bad_alloc, for one, still passes on to the
        // caller.
        RecordJson::FromText(json, out);
        return true;
    } catch (const RecordJson::ReadError& e) {
        engine::Debug::LogWarning(std::string("[BookProfileData] Can't read the book profile: ") + e.what());
        if (error) *error = e.what();
        return false;
    }
}

} // namespace Quorvane::Talewind
