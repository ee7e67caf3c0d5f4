#pragma once
// The JSON form of values, over nlohmann-json. Records write an object of their table's fields (members
// in name order, as nlohmann-json keeps objects); a reader keeps the default of every member that is missing or null. Types with their own form
// define WriteJson(json&) const and ReadJson(const json&) (dates, dictionaries). Numbers are checked:
// a number that does not fit the member's type, or a value of the wrong JSON kind, is a JsonReadError.
// Engine vectors and colours are records of their components ("x", "y", ... / "r", "g", "b", "a").
#include "engine/Math.h"
#include "foundation/utilities/Record.h"

#include <nlohmann/json.hpp>

#include <charconv>
#include <cmath>
#include <limits>
#include <memory>
#include <optional>
#include <stdexcept>
#include <string>
#include <type_traits>
#include <vector>

namespace Nimbrel::Utilities {

/// A JSON value that does not fit the member it is read into.
class JsonReadError : public std::runtime_error {
public:
    using std::runtime_error::runtime_error;
};

template <class T>
concept HasJsonHooks = requires(const T& c, T& m, nlohmann::json& j, const nlohmann::json& cj) {
    c.WriteJson(j);
    m.ReadJson(cj);
};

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

/// A float as the shortest decimal that reads back to it (0.1f is written 0.1, not 0.100000001).
inline nlohmann::json FloatToJson(float value) {
    if (!std::isfinite(value)) {
        return nullptr;
    }
    char buffer[32];
    auto end = std::to_chars(buffer, buffer + sizeof buffer, value).ptr;
    double d = 0;
    std::from_chars(buffer, end, d);
    return d;
}

[[noreturn]] inline void Mismatch(const char* expected, const nlohmann::json& j) {
    throw JsonReadError(std::string("JSON value is not ") + expected + ": found " + j.type_name());
}

template <class T>
void ReadInteger(const nlohmann::json& j, T& value) {
    using L = std::numeric_limits<T>;
    if (j.is_number_unsigned()) {
        auto u = j.get<uint64_t>();
        if (u > static_cast<uint64_t>(L::max())) Mismatch("a number in range", j);
        value = static_cast<T>(u);
    } else if (j.is_number_integer()) {
        auto i = j.get<int64_t>();
        if constexpr (std::is_unsigned_v<T>) {
            if (i < 0 || static_cast<uint64_t>(i) > static_cast<uint64_t>(L::max())) Mismatch("a number in range", j);
        } else {
            if (i < static_cast<int64_t>(L::min()) || i > static_cast<int64_t>(L::max())) {
                Mismatch("a number in range", j);
            }
        }
        value = static_cast<T>(i);
    } else if (j.is_number_float()) {
        double d = std::trunc(j.get<double>());
        if (!(d >= static_cast<double>(L::min()) && d <= static_cast<double>(L::max()))) {
            Mismatch("a number in range", j);
        }
        value = static_cast<T>(d);
    } else {
        Mismatch("a number", j);
    }
}

template <class T>
void ReadFloating(const nlohmann::json& j, T& value) {
    if (!j.is_number()) Mismatch("a number", j);
    double d = j.get<double>();
    if constexpr (std::is_same_v<T, float>) {
        // A number beyond float range is refused like an integer out of range: read as infinity it
        // would be written back as null and come back as the default.
        constexpr double maxFloat = std::numeric_limits<float>::max();
        if (d > maxFloat || d < -maxFloat) Mismatch("a number in range", j);
        value = static_cast<float>(d);
    } else {
        value = static_cast<T>(d);
    }
}

template <class T>
void Write(nlohmann::json& j, const T& value) {
    if constexpr (HasJsonHooks<T>) {
        value.WriteJson(j);
    } else if constexpr (Record<T>) {
        j = nlohmann::json::object();
        ForEachField<T>([&](const auto& field) { Write(j[std::string(field.name)], value.*(field.member)); });
    } else if constexpr (std::is_same_v<T, float>) {
        j = FloatToJson(value);
    } else if constexpr (std::is_enum_v<T>) {
        j = static_cast<std::underlying_type_t<T>>(value);
    } else if constexpr (IsVector<T>::value) {
        j = nlohmann::json::array();
        for (const auto& element : value) {
            nlohmann::json item;
            Write(item, element);
            j.push_back(std::move(item));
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
void Read(const nlohmann::json& j, T& value) {
    if constexpr (HasJsonHooks<T>) {
        value.ReadJson(j);
    } else if constexpr (Record<T>) {
        if (!j.is_object()) Mismatch("an object", j);
        ForEachField<T>([&](const auto& field) {
            auto it = j.find(std::string(field.name));
            if (it != j.end() && !it->is_null()) {
                Read(*it, value.*(field.member));
            }
        });
    } else if constexpr (std::is_same_v<T, bool>) {
        if (!j.is_boolean()) Mismatch("a boolean", j);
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
        for (const auto& element : j) {
            typename T::value_type item{};
            Read(element, item);
            items.push_back(std::move(item));
        }
        value = std::move(items);
    } else if constexpr (IsSharedPtr<T>::value) {
        if (j.is_null()) {
            value = nullptr;
        } else {
            auto object = std::make_shared<typename T::element_type>();
            Read(j, *object);
            value = std::move(object);
        }
    } else if constexpr (IsOptional<T>::value) {
        if (j.is_null()) {
            value.reset();
        } else {
            typename T::value_type inner{};
            Read(j, inner);
            value = std::move(inner);
        }
    } else {
        j.get_to(value);
    }
}

} // namespace JsonIO
} // namespace Nimbrel::Utilities
