#pragma once
// The JSON form of values, over nlohmann-json's ordered value (Json): the one codec of every stored and
// sent record (the engine JSON utility's texts, the server and profile readers, the ink books' records).
//
// Writing: a record is an object with one member per field of its table, in table order, then the
// members it writes only (WriteWrittenOnly); lists are arrays; enumerations are their numbers; an empty
// optional or pointer is null; a float is the shortest decimal that reads back to it; a number that is
// not finite is null.
// Reading: a record read starts from its own defaults (also when nested), and members that are missing
// keep them (a member is matched by its exact name, then without regard to case); a null empties a list, an optional or a pointer and keeps every other value; members that
// match no field are skipped. A value of the wrong
// kind, a fraction or a number that does not fit its member is a JsonReadError naming the member path
// ("member \"books.0.id\": expected a string, found number").
//
// Types with a form of their own define WriteJson(Json&) const and ReadJson(const Json&) (dates,
// dictionaries, references; a null never reaches ReadJson); types that cannot carry members (a variant,
// a container of another module) specialise JsonForm<T> with static Write and Read. Engine vectors and
// colours are records of their components ("x", "y", ... / "r", "g", "b", "a").
#include "engine/Math.h"
#include "foundation/utilities/Record.h"

#include <nlohmann/json.hpp>

#include <algorithm>
#include <cctype>
#include <charconv>
#include <cmath>
#include <limits>
#include <memory>
#include <optional>
#include <stdexcept>
#include <string>
#include <string_view>
#include <type_traits>
#include <vector>

namespace Nimbrel::Utilities {

/// A JSON text or value that does not fit what is read from it; what() names the member path.
class JsonReadError : public std::runtime_error {
public:
    explicit JsonReadError(const std::string& reason) : std::runtime_error(reason), _reason(reason) {}
    JsonReadError(const std::string& path, const std::string& reason)
        : std::runtime_error("member \"" + path + "\": " + reason), _path(path), _reason(reason) {}
    /// The member path, "" at the top level.
    const std::string& path() const { return _path; }
    const std::string& reason() const { return _reason; }
    /// The same error one level further out.
    JsonReadError Inside(std::string_view name) const {
        return JsonReadError(_path.empty() ? std::string(name) : std::string(name) + "." + _path, _reason);
    }

private:
    std::string _path;
    std::string _reason;
};

/// The form of a type that cannot carry WriteJson/ReadJson itself: specialise with
///   static void Write(Json&, const T&); static void Read(const Json&, T&);
template <class T>
struct JsonForm;

template <class T>
concept HasJsonForm = requires(const T& c, T& m, Json& j, const Json& cj) {
    JsonForm<T>::Write(j, c);
    JsonForm<T>::Read(cj, m);
};
template <class T>
concept HasJsonHooks = requires(const T& c, T& m, Json& j, const Json& cj) {
    c.WriteJson(j);
    m.ReadJson(cj);
};
template <class T>
concept HasWrittenOnly = requires(const T& c, Json& j) { c.WriteWrittenOnly(j); };

template <class T> struct IsVector : std::false_type {};
template <class T, class A> struct IsVector<std::vector<T, A>> : std::true_type {};
template <class T> struct IsSharedPtr : std::false_type {};
template <class T> struct IsSharedPtr<std::shared_ptr<T>> : std::true_type {};
template <class T> struct IsOptional : std::false_type {};
template <class T> struct IsOptional<std::optional<T>> : std::true_type {};

template <> struct RecordTraits<engine::Vector2> {
    static constexpr auto Fields() {
        return std::make_tuple(Field("x", &engine::Vector2::x), Field("y", &engine::Vector2::y));
    }
};
template <> struct RecordTraits<engine::Vector3> {
    static constexpr auto Fields() {
        return std::make_tuple(Field("x", &engine::Vector3::x), Field("y", &engine::Vector3::y),
                               Field("z", &engine::Vector3::z));
    }
};
template <> struct RecordTraits<engine::Vector4> {
    static constexpr auto Fields() {
        return std::make_tuple(Field("x", &engine::Vector4::x), Field("y", &engine::Vector4::y),
                               Field("z", &engine::Vector4::z), Field("w", &engine::Vector4::w));
    }
};
template <> struct RecordTraits<engine::Color> {
    static constexpr auto Fields() {
        return std::make_tuple(Field("r", &engine::Color::r), Field("g", &engine::Color::g),
                               Field("b", &engine::Color::b), Field("a", &engine::Color::a));
    }
};
template <> struct RecordTraits<engine::Color32> {
    static constexpr auto Fields() {
        return std::make_tuple(Field("r", &engine::Color32::r), Field("g", &engine::Color32::g),
                               Field("b", &engine::Color32::b), Field("a", &engine::Color32::a));
    }
};
template <> struct RecordTraits<engine::Rect> {
    static constexpr auto Fields() {
        return std::make_tuple(Field("x", &engine::Rect::x), Field("y", &engine::Rect::y),
                               Field("width", &engine::Rect::width), Field("height", &engine::Rect::height));
    }
};

namespace JsonIO {

/// The text of a value: compact when indent is negative, else indented by that many blanks per level.
/// A float always has a decimal point (0 is 0.0, 1e+20 is 1.0e+20); text that is not valid UTF-8 is
/// written with U+FFFD in place of each bad byte.
std::string Text(const Json& json, int indent = -1);
/// Parses a JSON text; throws JsonReadError("not JSON: ...") when it does not parse.
Json Parse(std::string_view text);

[[noreturn]] inline void Expected(const char* expected, std::string_view found) {
    throw JsonReadError(std::string("expected ") + expected + ", found " + std::string(found));
}
[[noreturn]] inline void Mismatch(const char* expected, const Json& found) { Expected(expected, found.type_name()); }

/// A double as a JSON number; a value that is not finite is null.
inline Json NumberToJson(double value) { return std::isfinite(value) ? Json(value) : Json(nullptr); }
/// A float as the double nearest its shortest decimal, so that it is written with the same digits
/// (0.1f is written 0.1, not 0.100000001).
inline Json FloatToJson(float value) {
    if (!std::isfinite(value)) return nullptr;
    char buffer[32];
    auto end = std::to_chars(buffer, buffer + sizeof buffer, value).ptr;
    double d = 0;
    std::from_chars(buffer, end, d);
    return d;
}

/// Appends a member to an object being written, in order (the names of one object are distinct).
inline Json& AddMember(Json& object, std::string name) {
    if (!object.is_object()) object = Json::object();
    return object.get_ref<Json::object_t&>().emplace_back(std::move(name), Json()).second;
}

template <class T>
void ReadInteger(const Json& j, T& value) {
    using L = std::numeric_limits<T>;
    if (j.is_number_unsigned()) {
        auto u = j.get<uint64_t>();
        if (u > static_cast<uint64_t>(L::max())) Expected("a number in range", j.dump());
        value = static_cast<T>(u);
    } else if (j.is_number_integer()) {
        auto i = j.get<int64_t>();
        if constexpr (std::is_unsigned_v<T>) {
            if (i < 0 || static_cast<uint64_t>(i) > static_cast<uint64_t>(L::max())) Expected("a number in range", j.dump());
        } else {
            if (i < static_cast<int64_t>(L::min()) || i > static_cast<int64_t>(L::max())) {
                Expected("a number in range", j.dump());
            }
        }
        value = static_cast<T>(i);
    } else if (j.is_number_float()) {
        // A whole number written with a decimal point (4.0, 1e3) reads; a fraction does not.
        double d = j.get<double>();
        if (d != std::trunc(d)) Expected("a whole number", j.dump());
        // 2^digits is the first value past the range and an exact double (the maximum of a 64-bit type
        // is not: it rounds up to 2^63, which no cast may take).
        const double bound = std::ldexp(1.0, L::digits);
        if (!(d >= (std::is_signed_v<T> ? -bound : 0.0) && d < bound)) Expected("a number in range", j.dump());
        value = static_cast<T>(d);
    } else {
        Mismatch("a whole number", j);
    }
}

template <class T>
void ReadFloating(const Json& j, T& value) {
    if (!j.is_number()) Mismatch("a number", j);
    double d = j.get<double>();
    if constexpr (std::is_same_v<T, float>) {
        // A number beyond float range is refused like an integer out of range: read as infinity it
        // would be written back as null and come back as the default.
        constexpr double maxFloat = std::numeric_limits<float>::max();
        if (d > maxFloat || d < -maxFloat) Expected("a number in range", j.dump());
    }
    value = static_cast<T>(d);
}

template <class T>
void WriteRecord(Json& j, const T& value) {
    j = Json::object();
    ForEachField<T>([&](const auto& field) { Write(AddMember(j, std::string(field.name)), value.*(field.member)); });
    if constexpr (HasWrittenOnly<T>) value.WriteWrittenOnly(j);
}

/// The first member whose name equals `name` without regard to ASCII case and is no other field's
/// exact name (`isFieldName`), or end().
template <class IsFieldName>
Json::const_iterator FindIgnoringCase(const Json& j, std::string_view name, const IsFieldName& isFieldName) {
    for (auto it = j.begin(); it != j.end(); ++it) {
        const std::string& key = it.key();
        if (key.size() == name.size() &&
            std::equal(key.begin(), key.end(), name.begin(), [](char a, char b) {
                return std::tolower(static_cast<unsigned char>(a)) == std::tolower(static_cast<unsigned char>(b));
            }) &&
            !isFieldName(key)) {
            return it;
        }
    }
    return j.end();
}

template <class T>
void ReadRecord(const Json& j, T& value) {
    if (!j.is_object()) Mismatch("an object", j);
    ForEachField<T>([&](const auto& field) {
        auto it = j.find(field.name);
        if (it == j.end()) {
            it = FindIgnoringCase(j, field.name, [](std::string_view key) {
                bool found = false;
                ForEachField<T>([&](const auto& other) { found = found || key == other.name; });
                return found;
            });
        }
        if (it == j.end()) return;
        try {
            Read(*it, value.*(field.member));
        } catch (const JsonReadError& e) {
            throw e.Inside(field.name);
        }
    });
}

template <class T>
void Write(Json& j, const T& value) {
    if constexpr (HasJsonForm<T>) {
        JsonForm<T>::Write(j, value);
    } else if constexpr (HasJsonHooks<T>) {
        value.WriteJson(j);
    } else if constexpr (Record<T>) {
        WriteRecord(j, value);
    } else if constexpr (std::is_same_v<T, float>) {
        j = FloatToJson(value);
    } else if constexpr (std::is_same_v<T, double>) {
        j = NumberToJson(value);
    } else if constexpr (std::is_enum_v<T>) {
        j = static_cast<std::underlying_type_t<T>>(value);
    } else if constexpr (IsVector<T>::value) {
        j = Json::array();
        for (const auto& element : value) {
            j.push_back(Json());
            Write(j.back(), element);
        }
    } else if constexpr (IsSharedPtr<T>::value || IsOptional<T>::value) {
        if (value) {
            Write(j, *value);
        } else {
            j = nullptr;
        }
    } else {
        j = value;
    }
}

template <class T>
void Read(const Json& j, T& value) {
    if (j.is_null()) {
        if constexpr (IsVector<T>::value || IsSharedPtr<T>::value || IsOptional<T>::value) value = T{};
        return;
    }
    if constexpr (HasJsonForm<T>) {
        JsonForm<T>::Read(j, value);
    } else if constexpr (HasJsonHooks<T>) {
        value.ReadJson(j);
    } else if constexpr (Record<T>) {
        // A nested record starts from its own defaults, not from what its holder's constructor put there.
        T read{};
        ReadRecord(j, read);
        value = std::move(read);
    } else if constexpr (std::is_same_v<T, bool>) {
        if (!j.is_boolean()) Mismatch("true or false", j);
        value = j.get<bool>();
    } else if constexpr (std::is_integral_v<T>) {
        ReadInteger(j, value);
    } else if constexpr (std::is_floating_point_v<T>) {
        ReadFloating(j, value);
    } else if constexpr (std::is_enum_v<T>) {
        std::underlying_type_t<T> raw{};
        ReadInteger(j, raw);
        value = static_cast<T>(raw);
    } else if constexpr (std::is_same_v<T, std::string>) {
        if (!j.is_string()) Mismatch("a string", j);
        value = j.get_ref<const std::string&>();
    } else if constexpr (IsVector<T>::value) {
        if (!j.is_array()) Mismatch("an array", j);
        T items;
        items.reserve(j.size());
        size_t index = 0;
        for (const auto& element : j) {
            typename T::value_type item{};
            try {
                Read(element, item);
            } catch (const JsonReadError& e) {
                throw e.Inside(std::to_string(index));
            }
            items.push_back(std::move(item));
            ++index;
        }
        value = std::move(items);
    } else if constexpr (IsSharedPtr<T>::value) {
        auto object = std::make_shared<typename T::element_type>();
        Read(j, *object);
        value = std::move(object);
    } else if constexpr (IsOptional<T>::value) {
        typename T::value_type inner{};
        Read(j, inner);
        value = std::move(inner);
    } else {
        j.get_to(value);
    }
}

} // namespace JsonIO
} // namespace Nimbrel::Utilities
