#pragma once
// The JSON text form of the profile records (the profile, the static data, the movements, the backups
// and the server's replies), over the records' field tables (NIMBREL_RECORD):
// - writing: one member per field in table order, every field written; an absent text, list or record
//   (empty std::optional / std::shared_ptr) as null; dates in the round-trip form with trailing zeros
//   of the fraction dropped ("2021-03-01T10:20:30.5Z"); floats in their shortest form.
// - reading: a member is matched to its field by exact name first, then without regard to case;
//   unknown members are skipped; an absent member leaves the field's default; null sets an absent
//   text, list or record, an empty std::string or list. A value of the wrong kind, or a number that
//   does not fit, is a Nimbrel::Utilities::JsonReadError.
#include "base/DateTime.h"
#include "foundation/utilities/JsonIO.h"
#include "foundation/utilities/Record.h"

#include <nlohmann/json.hpp>

#include <memory>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

/// The field table of a profile record, in declaration order (the form is ProfileJson's alone).
#define PROFILE_RECORD(Type, ...)                                                          \
    static constexpr auto Fields() {                                                       \
        return std::make_tuple(NIMBREL_FOR_EACH(NIMBREL_FIELD_ENTRY, Type, __VA_ARGS__)); \
    }

namespace Quorvane::Talewind::ProfileJson {

using Json = nlohmann::ordered_json;
namespace U = Nimbrel::Utilities;

/// The round-trip date text with trailing zeros of the fraction dropped.
std::string DateText(const base::DateTime& value);
/// Reads a date text of the round-trip kind (also RFC 1123 and the other general forms); throws
/// JsonReadError for anything else.
base::DateTime ParseDate(const Json& j);
/// The member of `object` named `name` exactly, else without regard to case; null when none.
const Json* FindMember(const Json& object, std::string_view name);

template <class T> void Write(Json& j, const T& value);
template <class T> void Read(const Json& j, T& value);

/// Records whose text form is kept elsewhere specialise this with static Write(Json&, const T&) and
/// Read(const Json&, T&).
template <class T>
struct OwnForm;
template <class T>
concept HasOwnForm = requires(Json& j, const Json& cj, const T& c, T& m) {
    OwnForm<T>::Write(j, c);
    OwnForm<T>::Read(cj, m);
};

template <class T>
void Write(Json& j, const T& value) {
    if constexpr (HasOwnForm<T>) {
        OwnForm<T>::Write(j, value);
    } else if constexpr (U::Record<T>) {
        j = Json::object();
        U::ForEachField<T>([&](const auto& field) { Write(j[std::string(field.name)], value.*(field.member)); });
    } else if constexpr (std::is_same_v<T, base::DateTime>) {
        j = DateText(value);
    } else if constexpr (std::is_same_v<T, float>) {
        j = Json(U::JsonIO::FloatToJson(value));
    } else if constexpr (std::is_enum_v<T>) {
        j = static_cast<std::underlying_type_t<T>>(value);
    } else if constexpr (U::IsVector<T>::value) {
        j = Json::array();
        for (const auto& element : value) {
            Json item;
            Write(item, element);
            j.push_back(std::move(item));
        }
    } else if constexpr (U::IsSharedPtr<T>::value || U::IsOptional<T>::value) {
        if (value) Write(j, *value);
        else j = nullptr;
    } else {
        j = value;
    }
}

template <class T>
void Read(const Json& j, T& value) {
    if constexpr (HasOwnForm<T>) {
        OwnForm<T>::Read(j, value);
    } else if constexpr (U::Record<T>) {
        if (!j.is_object()) throw U::JsonReadError(std::string("JSON value is not an object: found ") + j.type_name());
        U::ForEachField<T>([&](const auto& field) {
            if (const Json* member = FindMember(j, field.name)) Read(*member, value.*(field.member));
        });
    } else if constexpr (U::IsSharedPtr<T>::value) {
        if (j.is_null()) {
            value = nullptr;
        } else {
            auto object = std::make_shared<typename T::element_type>();
            Read(j, *object);
            value = std::move(object);
        }
    } else if constexpr (U::IsOptional<T>::value) {
        if (j.is_null()) {
            value.reset();
        } else {
            typename T::value_type inner{};
            Read(j, inner);
            value = std::move(inner);
        }
    } else if constexpr (std::is_same_v<T, std::string>) {
        if (j.is_null()) value.clear();
        else if (j.is_string()) value = j.template get_ref<const std::string&>();
        else throw U::JsonReadError(std::string("JSON value is not a string: found ") + j.type_name());
    } else if constexpr (U::IsVector<T>::value) {
        if (j.is_null()) {
            value.clear();
            return;
        }
        if (!j.is_array()) throw U::JsonReadError(std::string("JSON value is not an array: found ") + j.type_name());
        T items;
        items.reserve(j.size());
        for (const auto& element : j) {
            typename T::value_type item{};
            Read(element, item);
            items.push_back(std::move(item));
        }
        value = std::move(items);
    } else if constexpr (std::is_same_v<T, base::DateTime>) {
        value = ParseDate(j);
    } else {
        // Numbers and booleans share the checks of the engine's JSON form.
        U::JsonIO::Read(nlohmann::json(j), value);
    }
}

/// The record as one line of JSON text.
template <class T>
std::string ToText(const T& value) {
    Json j;
    Write(j, value);
    return j.dump();
}

/// Parses `text` into `value`; throws nlohmann::json::exception for text that is not JSON and
/// JsonReadError for JSON that does not fit. "null" leaves an absent value.
template <class T>
void FromText(std::string_view text, T& value) {
    Json j = Json::parse(text.begin(), text.end());
    T read{};
    Read(j, read);
    value = std::move(read);
}

} // namespace Quorvane::Talewind::ProfileJson
