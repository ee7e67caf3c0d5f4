#pragma once
// The JSON form of the ink books' records (book profiles, the content library): the utilities' codec
// (foundation/utilities/JsonIO.h) with the forms of the two ink types, EntryMap and InkVariableValue.
//
// A record names its stored fields once, in order, with a Fields() table (foundation/utilities/Record.h),
// TALEWIND_RECORD_FIELDS(Type, member...) when the stored names are the member names:
//   static constexpr auto Fields() { return std::make_tuple(Field("name", &Equipment::name), ...); }
// and may add members that are written only, after its fields:
//   template <class J> void WriteWrittenOnly(J& json) const;
//
// An EntryMap is an object in entry order, integer keys as decimal text (a key that is not a number where
// one belongs is a ReadError naming it); an ink variable is written by kind: whole numbers as integers,
// decimals as floats, texts, flags, and lists as {"list":{...}} with "origins" for an empty list.
// A date is its round-trip text with the fraction's trailing zeros dropped ("2021-03-01T10:20:30.5Z").
// Text() is compact (see JsonIO::Text for floats and bad UTF-8).
#include "base/DateTime.h"
#include "foundation/utilities/JsonIO.h"
#include "foundation/utilities/Record.h"
#include "ink/EntryMap.h"
#include "ink/InkVariableValue.h"

#include <charconv>
#include <cstdint>
#include <limits>
#include <string>
#include <string_view>
#include <type_traits>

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

using Json = Nimbrel::Utilities::Json;
using ReadError = Nimbrel::Utilities::JsonReadError;
using Nimbrel::Utilities::Field;
using Nimbrel::Utilities::ForEachField;
using Nimbrel::Utilities::JsonIO::AddMember;
using Nimbrel::Utilities::JsonIO::Parse;
using Nimbrel::Utilities::JsonIO::Read;
using Nimbrel::Utilities::JsonIO::ReadRecord;
using Nimbrel::Utilities::JsonIO::Write;
using Nimbrel::Utilities::JsonIO::WriteRecord;

[[noreturn]] inline void Mismatch(const char* expected, std::string_view found) {
    Nimbrel::Utilities::JsonIO::Expected(expected, found);
}

/// Compact text of a value.
inline std::string Text(const Json& json) { return Nimbrel::Utilities::JsonIO::Text(json); }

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

template <class K>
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

} // namespace Quorvane::Talewind::RecordJson

namespace Nimbrel::Utilities {

template <class K, class V>
struct JsonForm<Quorvane::Talewind::EntryMap<K, V>> {
    using Map = Quorvane::Talewind::EntryMap<K, V>;
    static void Write(Json& json, const Map& map) {
        json = Json::object();
        for (const auto& [key, element] : map) {
            JsonIO::Write(JsonIO::AddMember(json, Quorvane::Talewind::RecordJson::KeyText(key)), element);
        }
    }
    static void Read(const Json& json, Map& map) {
        if (!json.is_object()) JsonIO::Mismatch("an object", json);
        Map entries;
        entries.reserve(json.size());
        for (auto it = json.begin(); it != json.end(); ++it) {
            try {
                JsonIO::Read(it.value(), entries[Quorvane::Talewind::RecordJson::ParseKey<K>(it.key())]);
            } catch (const JsonReadError& e) {
                throw e.Inside(it.key());
            }
        }
        map = std::move(entries);
    }
};

template <>
struct JsonForm<base::DateTime> {
    static void Write(Json& json, const base::DateTime& value);
    /// Reads a round-trip date text (also RFC 1123 and the other general forms).
    static void Read(const Json& json, base::DateTime& value);
};

template <>
struct JsonForm<Quorvane::Talewind::InkVariableValue> {
    static void Write(Json& json, const Quorvane::Talewind::InkVariableValue& value);
    static void Read(const Json& json, Quorvane::Talewind::InkVariableValue& value);
};

} // namespace Nimbrel::Utilities
