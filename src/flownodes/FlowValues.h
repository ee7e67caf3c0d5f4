#pragma once
// Story values in graphs: id keys (a character, a block, a pack ...) as {"id": "..."} in node settings,
// stored input values and variables; their text is the id.
#include "content/saves/IdKey.h"
#include "flow/Values.h"
#include "foundation/utilities/JsonIO.h"

#include <string>

namespace flow {

template <class T>
struct ValueTraits<T, std::enable_if_t<Talewind::IdKeyKind<T>>> {
    static std::string DefaultName() { return TypeNameOf(typeid(T)); }
    static bool FromJson(const Json& j, T& out, const ReadContext&, std::string& error) {
        if (j.is_null()) {
            out = T{};
            return true;
        }
        if (!j.is_object()) {
            error = "a key is an object {\"id\": \"...\"}, not " + j.dump();
            return false;
        }
        try {
            T key{};
            Nimbrel::Utilities::JsonIO::Read(j, key);
            out = std::move(key);
            return true;
        } catch (const std::exception& e) {
            error = e.what();
            return false;
        }
    }
    static Text ToText(const T& v) { return v.id; }
    static bool IsNull(const T&) { return false; }
};

} // namespace flow
