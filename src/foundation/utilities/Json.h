#pragma once
// JSON text of records and values, the way the engine's JSON utility reads and writes it: members named
// and ordered by each record's field table (Record.h, JsonIO.h), missing members left at their defaults.
// Readers never throw: malformed text is logged as a warning and reported through false or the caller's
// default.
#include "engine/Debug.h"
#include "foundation/utilities/ExceptionText.h"
#include "foundation/utilities/JsonIO.h"

#include <exception>
#include <memory>
#include <string>
#include <string_view>

namespace Nimbrel::Utilities::Utils {

namespace detail {
/// Parses and converts; throws on malformed text or a value that does not fit T. The literal null is
/// no T (a pointer reads it as no object).
template <class T>
void ParseJsonInto(std::string_view json, T& out) {
    const Json parsed = JsonIO::Parse(json);
    if constexpr (!IsSharedPtr<T>::value) {
        if (parsed.is_null()) JsonIO::Mismatch("a value", parsed);
    }
    JsonIO::Read(parsed, out);
}
} // namespace detail

/// The JSON text of `obj`: indented by four blanks when prettyPrint, compact otherwise.
/// An error is logged as a warning and gives "".
template <class T>
    requires(!std::is_pointer_v<T>)
std::string SerializeToJson(const T& obj, bool prettyPrint = false) {
    try {
        Json j;
        JsonIO::Write(j, obj);
        return JsonIO::Text(j, prettyPrint ? 4 : -1);
    } catch (const std::exception& e) {
        engine::Debug::LogWarning(ExceptionText(e));
        return "";
    }
}
/// No object gives "" without a log entry.
template <class T>
std::string SerializeToJson(const T* obj, bool prettyPrint = false) {
    return obj ? SerializeToJson(*obj, prettyPrint) : std::string();
}
template <class T>
std::string SerializeToJson(const std::shared_ptr<T>& obj, bool prettyPrint = false) {
    return SerializeToJson(static_cast<const T*>(obj.get()), prettyPrint);
}

/// Reads a T from `json` into `result`; true when an object came back. Empty text gives false without a
/// log entry; malformed text (or text that is not a T) gives one warning, false and `result` reset to T{}.
template <class T>
bool TryDeserializeFromJson(std::string_view json, T& result) {
    if (json.empty()) {
        result = T{};
        return false;
    }
    try {
        T read{};
        detail::ParseJsonInto(json, read);
        result = std::move(read);
        if constexpr (IsSharedPtr<T>::value) {
            return result != nullptr;
        } else {
            return true;
        }
    } catch (const std::exception& e) {
        engine::Debug::LogWarning(ExceptionText(e));
        result = T{};
        return false;
    }
}

/// The object read, or `def` when TryDeserializeFromJson gives false.
template <class T>
T DeserializeFromJson(std::string_view json, T def = T{}) {
    T result{};
    return TryDeserializeFromJson(json, result) ? result : def;
}

} // namespace Nimbrel::Utilities::Utils
