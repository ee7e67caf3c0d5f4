#pragma once
// A SerializedDictionary whose stored keys and values are JSON texts of their own:
// {"keyData":["{...}",...],"valueData":["{...}",...]}, so records can be keys and values.
// A key text that cannot be read drops its pair (a map holds no missing key); a value text that cannot
// be read gives the value type's default. Both are logged as warnings by the JSON reader.
#include "foundation/utilities/Json.h"
#include "foundation/utilities/SerializedDictionary.h"

namespace Nimbrel::Utilities {

template <class TKey, class TValue, class Hash = std::hash<TKey>, class KeyEqual = std::equal_to<TKey>>
class JsonableSerializedDictionary : public SerializedDictionary<TKey, TValue, Hash, KeyEqual> {
    using Base = SerializedDictionary<TKey, TValue, Hash, KeyEqual>;

public:
    using Base::Base;

    void WriteJson(Json& j) const {
        Json keys = Json::array(), values = Json::array();
        for (const auto& [key, value] : *this) {
            keys.push_back(Utils::SerializeToJson(key, false));
            values.push_back(Utils::SerializeToJson(value, false));
        }
        j = Json::object();
        JsonIO::AddMember(j, "keyData") = std::move(keys);
        JsonIO::AddMember(j, "valueData") = std::move(values);
    }

    void ReadJson(const Json& j) {
        if (!j.is_object()) JsonIO::Mismatch("an object", j);
        std::vector<std::string> keys, values;
        if (auto it = j.find("keyData"); it != j.end() && !it->is_null()) JsonIO::Read(*it, keys);
        if (auto it = j.find("valueData"); it != j.end() && !it->is_null()) JsonIO::Read(*it, values);
        Base read;
        for (size_t i = 0; i < std::min(keys.size(), values.size()); ++i) {
            TKey key{};
            if (!Utils::TryDeserializeFromJson(keys[i], key)) continue;
            read.insert_or_assign(key, Utils::DeserializeFromJson<TValue>(values[i]));
        }
        static_cast<Base&>(*this) = std::move(read);
    }
};

} // namespace Nimbrel::Utilities
