#pragma once
// The JSON form of the ink books' records (book profiles, the content library), over nlohmann-json.
//
// A record names its stored fields once, in order, with a Fields() table (foundation/utilities/Record.h),
// TALEWIND_RECORD_FIELDS(Type, member...) when the stored names are the member names:
//   static constexpr auto Fields() { return std::make_tuple(Field("name", &Equipment::name), ...); }
// and may add members that are written only, after its fields:
//   template <class J> void WriteWrittenOnly(J& json) const;
// A type with a form of its own defines template <class J> void ToJsonValue(J&) const and
// void FromJsonValue(const J&).
//
// Writing: an object with one member per field in table order (lists as arrays, EntryMaps as objects in
// entry order with integer keys as decimal text, enumerations as integers, empty optionals as null).
// Reading: members that are missing or null keep the field's default (a null list or map reads as
// empty); members that match no field are skipped; a value of the wrong kind, a number that does not fit
// its field or a map key that is not a number where one belongs throws ReadError naming the member.
//
// Text() and Parse() go with nlohmann::ordered_json, which keeps members in the order written or read.
// Text() is compact; a float is written in the shortest form that reads back to the same value, always
// with a decimal point (0 is 0.0, 1e+20 is 1.0e+20); text that is not valid UTF-8 is written with
// U+FFFD in place of each bad byte.
#include "foundation/utilities/Record.h"
#include "ink/EntryMap.h"
#include "ink/InkVariableValue.h"

#include <nlohmann/json.hpp>

#include <charconv>
#include <cmath>
#include <cstdint>
#include <limits>
#include <optional>
#include <stdexcept>
#include <string>
#include <string_view>
#include <type_traits>
#include <vector>

/// The Fields() table of a record whose stored names are its member names, in the order given.
#define TALEWIND_RECORD_FIELDS(Type, ...)                                                  \
    static constexpr auto Fields() {                                                       \
        return std::make_tuple(NIMBREL_FOR_EACH(NIMBREL_FIELD_ENTRY, Type, __VA_ARGS__)); \
    }

/// The same after the fields of a base record.
#define TALEWIND_RECORD_FIELDS_WITH_BASE(Type, Base, ...)                                  \
    static constexpr auto Fields() {                                                       \
        return std::tuple_cat(Base::Fields(), std::make_tuple(NIMBREL_FOR_EACH(NIMBREL_FIELD_ENTRY, Type, __VA_ARGS__))); \
    }

namespace Quorvane::Talewind::RecordJson {

using Json = nlohmann::ordered_json;
using Nimbrel::Utilities::Field;
using Nimbrel::Utilities::ForEachField;

/// A JSON text or value that does not fit the record read from it; what() names the member path.
class ReadError : public std::runtime_error {
public:
    explicit ReadError(const std::string& reason) : std::runtime_error(reason), _reason(reason) {}
    ReadError(const std::string& path, const std::string& reason)
        : std::runtime_error("member \"" + path + "\": " + reason), _path(path), _reason(reason) {}
    const std::string& path() const { return _path; }
    const std::string& reason() const { return _reason; }
    /// The same error one level further out.
    ReadError Inside(std::string_view name) const {
        return ReadError(_path.empty() ? std::string(name) : std::string(name) + "." + _path, _reason);
    }

private:
    std::string _path;
    std::string _reason;
};

/// Compact text of a value (see the header comment for floats and bad UTF-8).
std::string Text(const Json& json);
/// Parses a JSON text; throws ReadError("not JSON: ...") when it does not parse.
Json Parse(std::string_view text);

template <class T> struct IsVector : std::false_type {};
template <class T, class A> struct IsVector<std::vector<T, A>> : std::true_type {};
template <class T> struct IsOptional : std::false_type {};
template <class T> struct IsOptional<std::optional<T>> : std::true_type {};
template <class T> struct IsEntryMap : std::false_type {};
template <class K, class V> struct IsEntryMap<EntryMap<K, V>> : std::true_type {};

template <class T>
concept HasFields = requires { T::Fields(); };
template <class T, class J>
concept HasOwnForm = requires(const T& c, T& m, J& j, const J& cj) {
    c.ToJsonValue(j);
    m.FromJsonValue(cj);
};
template <class T, class J>
concept HasWrittenOnly = requires(const T& c, J& j) { c.WriteWrittenOnly(j); };

template <class J, class T> void Write(J& json, const T& value);
template <class J, class T> void Read(const J& json, T& value);

[[noreturn]] inline void Mismatch(const char* expected, std::string_view found) {
    throw ReadError(std::string("expected ") + expected + ", found " + std::string(found));
}

/// A float or double as a JSON number; values that are not finite are written as 0.
inline double FiniteNumber(double value) { return std::isfinite(value) ? value : 0.0; }
inline double FloatNumber(float value) {
    if (!std::isfinite(value)) return 0.0;
    // The double nearest the float's shortest decimal, so that it is written with the same digits.
    char buffer[32];
    auto end = std::to_chars(buffer, buffer + sizeof buffer, value).ptr;
    double number = 0;
    std::from_chars(buffer, end, number);
    return number;
}

/// Appends a member to an object being written, in order (the names of one object are distinct).
template <class J>
J& AddMember(J& object, std::string name) {
    auto& members = object.template get_ref<typename J::object_t&>();
    if constexpr (requires { members.emplace_back(std::move(name), J()); }) {
        return members.emplace_back(std::move(name), J()).second;
    } else {
        return members[std::move(name)];
    }
}

template <class J, class K>
std::string KeyText(const K& key) {
    if constexpr (std::is_integral_v<K>) {
        return std::to_string(key);
    } else {
        return key;
    }
}

template <class K>
K ParseKey(const std::string& text) {
    if constexpr (std::is_integral_v<K>) {
        K key{};
        auto [end, ec] = std::from_chars(text.data(), text.data() + text.size(), key);
        if (ec != std::errc() || end != text.data() + text.size() || text.empty()) {
            throw ReadError("the key \"" + text + "\" is not a whole number in range");
        }
        return key;
    } else {
        return text;
    }
}

template <class J>
void WriteInkValue(J& json, const InkVariableValue& value) {
    std::visit(
        [&](const auto& v) {
            using V = std::decay_t<decltype(v)>;
            if constexpr (std::is_same_v<V, InkListValue>) {
                json = J::object();
                Write(AddMember(json, "list"), v.items);
                if (v.items.empty() && !v.origins.empty()) Write(AddMember(json, "origins"), v.origins);
            } else if constexpr (std::is_same_v<V, double>) {
                json = FiniteNumber(v);
            } else {
                json = v;
            }
        },
        value);
}

template <class J>
void ReadInkValue(const J& json, InkVariableValue& value) {
    if (json.is_boolean()) {
        value = json.template get<bool>();
    } else if (json.is_number_unsigned()) {
        auto u = json.template get<uint64_t>();
        if (u <= static_cast<uint64_t>(std::numeric_limits<int64_t>::max())) {
            value = static_cast<int64_t>(u);
        } else {
            value = static_cast<double>(u);
        }
    } else if (json.is_number_integer()) {
        value = json.template get<int64_t>();
    } else if (json.is_number_float()) {
        value = json.template get<double>();
    } else if (json.is_string()) {
        value = json.template get<std::string>();
    } else if (json.is_object()) {
        auto list = json.find("list");
        if (list == json.end() || !list->is_object()) Mismatch("an ink list value", "an object without \"list\"");
        InkListValue read;
        Read(*list, read.items);
        if (auto origins = json.find("origins"); origins != json.end()) Read(*origins, read.origins);
        value = std::move(read);
    } else {
        Mismatch("an ink variable value", json.type_name());
    }
}

template <class J, class T>
void ReadInteger(const J& json, T& value) {
    using L = std::numeric_limits<T>;
    if (json.is_number_unsigned()) {
        auto u = json.template get<uint64_t>();
        if (u > static_cast<uint64_t>(L::max())) Mismatch("a number in range", json.dump());
        value = static_cast<T>(u);
    } else if (json.is_number_integer()) {
        auto i = json.template get<int64_t>();
        if (i < static_cast<int64_t>(L::min()) || i > static_cast<int64_t>(L::max())) {
            Mismatch("a number in range", json.dump());
        }
        value = static_cast<T>(i);
    } else {
        Mismatch("a whole number", json.type_name());
    }
}

template <class J, class T>
void ReadFloating(const J& json, T& value) {
    if (!json.is_number()) Mismatch("a number", json.type_name());
    double number = json.template get<double>();
    if constexpr (std::is_same_v<T, float>) {
        constexpr double maxFloat = std::numeric_limits<float>::max();
        if (number > maxFloat || number < -maxFloat) Mismatch("a number in range", json.dump());
    }
    value = static_cast<T>(number);
}

template <class J, class T>
void WriteRecord(J& json, const T& value) {
    json = J::object();
    ForEachField<T>([&](const auto& field) { Write(AddMember(json, std::string(field.name)), value.*(field.member)); });
    if constexpr (HasWrittenOnly<T, J>) value.WriteWrittenOnly(json);
}

template <class J, class T>
void ReadRecord(const J& json, T& value) {
    if (!json.is_object()) Mismatch("an object", json.type_name());
    ForEachField<T>([&](const auto& field) {
        auto it = json.find(field.name);
        if (it == json.end()) return;
        try {
            Read(*it, value.*(field.member));
        } catch (const ReadError& e) {
            throw e.Inside(field.name);
        }
    });
}

template <class J, class T>
void Write(J& json, const T& value) {
    if constexpr (HasOwnForm<T, J>) {
        value.ToJsonValue(json);
    } else if constexpr (HasFields<T>) {
        WriteRecord(json, value);
    } else if constexpr (std::is_same_v<T, InkVariableValue>) {
        WriteInkValue(json, value);
    } else if constexpr (std::is_same_v<T, float>) {
        json = FloatNumber(value);
    } else if constexpr (std::is_same_v<T, double>) {
        json = FiniteNumber(value);
    } else if constexpr (std::is_enum_v<T>) {
        json = static_cast<std::underlying_type_t<T>>(value);
    } else if constexpr (IsOptional<T>::value) {
        if (value) {
            Write(json, *value);
        } else {
            json = nullptr;
        }
    } else if constexpr (IsVector<T>::value) {
        json = J::array();
        for (const auto& element : value) {
            json.push_back(J());
            Write(json.back(), element);
        }
    } else if constexpr (IsEntryMap<T>::value) {
        json = J::object();
        for (const auto& [key, element] : value) Write(AddMember(json, KeyText<J>(key)), element);
    } else {
        json = value;
    }
}

template <class J, class T>
void Read(const J& json, T& value) {
    if (json.is_null()) {
        // A null keeps the default; it empties a list or a map and clears an optional.
        if constexpr (IsOptional<T>::value || IsVector<T>::value || IsEntryMap<T>::value) value = T{};
        return;
    }
    if constexpr (HasOwnForm<T, J>) {
        value.FromJsonValue(json);
    } else if constexpr (HasFields<T>) {
        // A nested record starts from its own defaults, not from what its holder's constructor put there.
        T read{};
        ReadRecord(json, read);
        value = std::move(read);
    } else if constexpr (std::is_same_v<T, InkVariableValue>) {
        ReadInkValue(json, value);
    } else if constexpr (std::is_same_v<T, bool>) {
        if (!json.is_boolean()) Mismatch("true or false", json.type_name());
        value = json.template get<bool>();
    } else if constexpr (std::is_integral_v<T>) {
        ReadInteger(json, value);
    } else if constexpr (std::is_floating_point_v<T>) {
        ReadFloating(json, value);
    } else if constexpr (std::is_enum_v<T>) {
        std::underlying_type_t<T> raw{};
        ReadInteger(json, raw);
        value = static_cast<T>(raw);
    } else if constexpr (std::is_same_v<T, std::string>) {
        if (!json.is_string()) Mismatch("a string", json.type_name());
        value = json.template get_ref<const std::string&>();
    } else if constexpr (IsOptional<T>::value) {
        typename T::value_type inner{};
        Read(json, inner);
        value = std::move(inner);
    } else if constexpr (IsVector<T>::value) {
        if (!json.is_array()) Mismatch("an array", json.type_name());
        T items;
        items.reserve(json.size());
        size_t index = 0;
        for (const auto& element : json) {
            try {
                Read(element, items.emplace_back());
            } catch (const ReadError& e) {
                throw e.Inside(std::to_string(index));
            }
            ++index;
        }
        value = std::move(items);
    } else if constexpr (IsEntryMap<T>::value) {
        if (!json.is_object()) Mismatch("an object", json.type_name());
        T entries;
        entries.reserve(json.size());
        for (auto it = json.begin(); it != json.end(); ++it) {
            try {
                Read(it.value(), entries[ParseKey<typename T::Entry::first_type>(it.key())]);
            } catch (const ReadError& e) {
                throw e.Inside(it.key());
            }
        }
        value = std::move(entries);
    } else {
        static_assert(sizeof(T) == 0, "RecordJson: no JSON form for this type");
    }
}

/// The compact JSON text of a record.
template <class T>
std::string ToText(const T& value) {
    Json json;
    Write(json, value);
    return Text(json);
}

/// Reads a record from JSON text into `out`; on a ReadError `out` is left as it was.
template <class T>
void FromText(std::string_view text, T& out) {
    T read{};
    Read(Parse(text), read);
    out = std::move(read);
}

} // namespace Quorvane::Talewind::RecordJson
