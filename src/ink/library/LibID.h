#pragma once
// The id that the content library's books, wardrobe characters, items, hair styles, sets, offers and
// migrations carry ("id", -1 by default), and the next free id of a list (content editing).
#include "ink/RecordJson.h"

#include <algorithm>
#include <cstdint>
#include <string>
#include <vector>

namespace Quorvane::Talewind {

struct LibID {
    int32_t id = -1;

    LibID() = default;
    explicit LibID(int32_t givenId) : id(givenId) {}

    /// -1 for no list; otherwise the highest id of the list, but at least 0, plus 1.
    template <class T>
    static int32_t GenID(const std::vector<T>* list) {
        if (!list) return -1;
        int32_t highest = 0;
        for (const auto& record : *list) highest = std::max(highest, record.id);
        return highest + 1;
    }

    static constexpr auto Fields() { return std::make_tuple(RecordJson::Field("id", &LibID::id)); }
    bool operator==(const LibID&) const = default;
};

/// Whether two records hold equal values in every field of their table (for records whose other parts,
/// such as an interface base, have no equality of their own).
template <class T>
bool SameFields(const T& a, const T& b) {
    bool same = true;
    RecordJson::ForEachField<T>([&](const auto& field) { same = same && a.*(field.member) == b.*(field.member); });
    return same;
}

/// The written-only members of a priced item: "CrystalsPrice" (its price) and "Id" (its id as text),
/// with "KeysPrice" 0 between them when `withKeys`.
template <class J>
void WritePriceMembers(J& json, int32_t price, int32_t id, bool withKeys) {
    RecordJson::AddMember(json, "CrystalsPrice") = price;
    if (withKeys) RecordJson::AddMember(json, "KeysPrice") = 0;
    RecordJson::AddMember(json, "Id") = std::to_string(id);
}

} // namespace Quorvane::Talewind
