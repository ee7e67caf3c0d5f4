/*
 * Supplies the date conversion and the member lookup that the Write and Read templates build on.
 */
#include "profile/ProfileJson.h"

#include <cctype>

namespace Quorvane::Talewind::ProfileJson {

namespace {

bool SameIgnoringCase(std::string_view a, std::string_view b) {
    if (a.size() != b.size()) return false;
    for (size_t i = 0; i < a.size(); ++i) {
        // The casts matter: std::tolower is undefined for a negative char, such as a UTF-8 byte
        // where char is signed.
        if (std::tolower(static_cast<unsigned char>(a[i])) != std::tolower(static_cast<unsigned char>(b[i]))) return false;
    }
    return true;
}

} // namespace

std::string DateText(const base::DateTime& value) { return value.ToString("yyyy'-'MM'-'dd'T'HH':'mm':'ss.FFFFFFFK"); }

base::DateTime ParseDate(const Json& j) {
    // JSON null is refused too, unlike for texts and lists.
    if (!j.is_string()) throw U::JsonReadError(std::string("JSON value is not a date text: found ") + j.type_name());
    const std::string& text = j.get_ref<const std::string&>();
    base::DateTime result;
    if (!base::DateTime::TryParse(text, result, base::DateTimeStyles::RoundtripKind)) {
        throw U::JsonReadError("Could not convert string to DateTime: " + text);
    }
    return result;
}

const Json* FindMember(const Json& object, std::string_view name) {
    // If an object holds both "ID" and "id", the exact spelling wins whatever their order. The
    // returned pointer refers into `object` and must not outlive it.
    auto exact = object.find(std::string(name));
    if (exact != object.end()) return &*exact;
    for (auto it = object.begin(); it != object.end(); ++it) {
        if (SameIgnoringCase(it.key(), name)) return &it.value();
    }
    return nullptr;
}

} // namespace Quorvane::Talewind::ProfileJson
