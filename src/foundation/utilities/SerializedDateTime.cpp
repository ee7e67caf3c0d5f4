/*
 * Converts a date-time to and from its one-member JSON object, refreshing the cached text on both
 * paths.
 */
#include "foundation/utilities/SerializedDateTime.h"

#include "foundation/utilities/JsonIO.h"

namespace Nimbrel::Utilities {

void SerializedDateTime::WriteJson(Json& j) const {
    valueData = value.ToString(DateFormat);
    j = Json::object();
    JsonIO::AddMember(j, "valueData") = valueData;
}

void SerializedDateTime::ReadJson(const Json& j) {
    if (!j.is_object()) JsonIO::Mismatch("an object", j);
    auto it = j.find("valueData");
    // A missing or non-string member counts as empty text; only a non-object goes to Mismatch.
    valueData = it != j.end() && it->is_string() ? it->get<std::string>() : std::string();
    base::DateTime parsed;
    value = base::DateTime::TryParse(valueData, parsed) ? parsed : base::DateTime::MinValue;
}

} // namespace Nimbrel::Utilities
