/*
 * Gives each supported type a ValueTraits specialisation with the same four static functions, so
 * templated code such as TypedVariable can read, print and null-test a value without knowing its
 * type. The compiler picks the specialisation: exact types first, then the partial ones for
 * enumerations, object references, assets and lists, and the primary template for whatever is
 * left. References and assets go from a stored id through the detail helpers and the ReadContext,
 * and lists hand that context on to their entries. A reader reports failure by returning false
 * with a message in error.
 */
#pragma once
// The value types of ports, blackboard variables and node settings, and how each reads from a graph's
// JSON and turns into text. Supported: Text (text that can be absent), std::string, int32_t, float, bool,
// engine::Vector2, engine::Color, engine::AnimationCurve, enumerations (stored as numbers, or names when EnumNames
// is specialised), std::vector of any of these, engine::ObjectRef<T> to scene objects, GraphRef and
// std::shared_ptr<const T> to assets (both by id through the ReferenceResolver), and records that have
// nlohmann from_json.
#include "engine/AnimationCurve.h"
#include "engine/Component.h"
#include "engine/GameObject.h"
#include "engine/Math.h"
#include "engine/Object.h"
#include "flow/ReferenceResolver.h"

#include <nlohmann/json.hpp>

#include <any>
#include <cstdint>
#include <memory>
#include <optional>
#include <string>
#include <string_view>
#include <type_traits>
#include <typeindex>
#include <typeinfo>
#include <utility>
#include <vector>

namespace flow {

using Json = nlohmann::json;
/// Text that can be absent (a null text); ports and variables of text use it.
using Text = std::optional<std::string>;

/// What reading stored values needs: the resolver of references (may be null: references read none).
struct ReadContext {
    // Not owned: the resolver has to outlive every read made with this context.
    const ReferenceResolver* resolver = nullptr;
};

/// The readable name of a C++ type (demangled).
std::string TypeNameOf(std::type_index type);
/// The name the type registry gives a type, else its C++ name.
std::string RegisteredName(std::type_index type);
/// The asset name of a graph (empty for none).
std::string NameOfGraph(const GraphAsset* graph);

/// Specialise with `static const std::vector<std::pair<T, std::string_view>>& values()` to read and
/// show an enumeration by its member names; numbers are always accepted.
template <class T>
struct EnumNames;

// EnumNames is declared but not defined, so for an enumeration without a specialisation the
// expression is invalid and the concept is simply false. The specialisation must be visible before
// the traits of that enumeration are first used.
template <class T>
concept HasEnumNames = requires { EnumNames<T>::values(); };

// Asked at compile time, so a type without from_json still compiles as a port or variable type and
// only fails, with a message, when a stored value is read into it.
template <class T>
concept JsonReadable = requires(const Json& j, T& t) { nlohmann::adl_serializer<T>::from_json(j, t); };

/// Primary template: records, read with nlohmann's from_json.
template <class T, class Enable = void>
struct ValueTraits {
    static std::string DefaultName() { return TypeNameOf(typeid(T)); }
    static bool FromJson(const Json& j, T& out, const ReadContext&, std::string& error) {
        if constexpr (JsonReadable<T>) {
            try {
                // Read into a temporary because from_json may throw after filling some of the
                // fields; out then keeps its old value. This needs T to be default constructible.
                T value{};
                nlohmann::adl_serializer<T>::from_json(j, value);
                out = std::move(value);
                return true;
            } catch (const std::exception& e) {
                error = e.what();
                return false;
            }
        } else {
            error = "values of " + DefaultName() + " cannot be stored";
            return false;
        }
    }
    // A record is shown by its type's name, not by its contents.
    static Text ToText(const T&) { return RegisteredName(typeid(T)); }
    static bool IsNull(const T&) { return false; }
};

// The one text type that tells null from empty: an empty string is a present value, so IsNull is
// false for it and ToText returns it as it is.
template <>
struct ValueTraits<Text> {
    static std::string DefaultName() { return "text"; }
    static bool FromJson(const Json& j, Text& out, const ReadContext&, std::string& error);
    static Text ToText(const Text& v) { return v; }
    static bool IsNull(const Text& v) { return !v.has_value(); }
};

template <>
struct ValueTraits<std::string> {
    static std::string DefaultName() { return "string"; }
    static bool FromJson(const Json& j, std::string& out, const ReadContext&, std::string& error);
    static Text ToText(const std::string& v) { return v; }
    static bool IsNull(const std::string&) { return false; }
};

template <>
struct ValueTraits<int32_t> {
    static std::string DefaultName() { return "int"; }
    static bool FromJson(const Json& j, int32_t& out, const ReadContext&, std::string& error);
    static Text ToText(const int32_t& v);
    static bool IsNull(const int32_t&) { return false; }
};

template <>
struct ValueTraits<float> {
    static std::string DefaultName() { return "float"; }
    static bool FromJson(const Json& j, float& out, const ReadContext&, std::string& error);
    static Text ToText(const float& v);
    static bool IsNull(const float&) { return false; }
};

template <>
struct ValueTraits<bool> {
    static std::string DefaultName() { return "bool"; }
    static bool FromJson(const Json& j, bool& out, const ReadContext&, std::string& error);
    static Text ToText(const bool& v);
    static bool IsNull(const bool&) { return false; }
};

template <>
struct ValueTraits<engine::Vector2> {
    static std::string DefaultName() { return "Vector2"; }
    static bool FromJson(const Json& j, engine::Vector2& out, const ReadContext&, std::string& error);
    static Text ToText(const engine::Vector2& v);
    static bool IsNull(const engine::Vector2&) { return false; }
};

template <>
struct ValueTraits<engine::Color> {
    static std::string DefaultName() { return "Color"; }
    static bool FromJson(const Json& j, engine::Color& out, const ReadContext&, std::string& error);
    static Text ToText(const engine::Color& v);
    static bool IsNull(const engine::Color&) { return false; }
};

template <>
struct ValueTraits<engine::AnimationCurve> {
    static std::string DefaultName() { return "AnimationCurve"; }
    static bool FromJson(const Json& j, engine::AnimationCurve& out, const ReadContext&, std::string& error);
    static Text ToText(const engine::AnimationCurve&) { return std::string("AnimationCurve"); }
    static bool IsNull(const engine::AnimationCurve&) { return false; }
};

template <>
struct ValueTraits<GraphRef> {
    static std::string DefaultName() { return "graph"; }
    static bool FromJson(const Json& j, GraphRef& out, const ReadContext& ctx, std::string& error);
    // A null graph gives absent text, while a graph with an empty name gives present but empty
    // text.
    static Text ToText(const GraphRef& v) { return v ? Text(NameOfGraph(v.get())) : Text(); }
    static bool IsNull(const GraphRef& v) { return v == nullptr; }
};

namespace detail {
bool ReadEnumNumber(const Json& j, int64_t& out, std::string& error);
bool ReadObjectId(const Json& j, const ReadContext& ctx, engine::Object*& out, std::string& error);
bool ReadAssetId(const Json& j, const ReadContext& ctx, std::type_index type, std::any& out, std::string& error);
Text IntegerText(int64_t value);

/// The T that `object` is, has on its game object, or (for T = GameObject) belongs to; nullptr if none.
template <class T>
T* CastObject(engine::Object* object) {
    if (!object) return nullptr;
    // Tried first, so an object that already is a T is returned itself, even when its game object
    // holds other components of that type.
    if (auto* t = dynamic_cast<T*>(object)) return t;
    engine::GameObject* go = dynamic_cast<engine::GameObject*>(object);
    if (!go) {
        // A component of another type stands for its game object. With T = B and the id of a
        // component A, the cast above fails, go becomes A's game object, and the result is that
        // object's B or nullptr.
        if (auto* c = dynamic_cast<engine::Component*>(object)) go = c->gameObject();
    }
    if (!go) return nullptr;
    // The compile-time branch keeps GetComponent from being instantiated with GameObject, which is
    // not looked up as a component.
    if constexpr (std::is_same_v<T, engine::GameObject>) {
        return go;
    } else {
        return go->GetComponent<T>();
    }
}
} // namespace detail

template <class T>
struct ValueTraits<T, std::enable_if_t<std::is_enum_v<T>>> {
    static std::string DefaultName() { return TypeNameOf(typeid(T)); }
    static bool FromJson(const Json& j, T& out, const ReadContext&, std::string& error) {
        if constexpr (HasEnumNames<T>) {
            // Where names exist, a string must equal one of them exactly, case included. It never
            // falls through to the number path, so the string "2" fails with "no member '2'" while
            // the number 2 is accepted.
            if (j.is_string()) {
                for (auto& [value, name] : EnumNames<T>::values()) {
                    if (name == j.get_ref<const std::string&>()) {
                        out = value;
                        return true;
                    }
                }
                error = "no member '" + j.get<std::string>() + "' in " + RegisteredName(typeid(T));
                return false;
            }
        }
        int64_t n = 0;
        if (!detail::ReadEnumNumber(j, n, error)) return false;
        // The number is not compared with the listed members. A value that has no name is kept,
        // and ToText then shows it through IntegerText.
        out = static_cast<T>(n);
        return true;
    }
    static Text ToText(const T& v) {
        if constexpr (HasEnumNames<T>) {
            for (auto& [value, name] : EnumNames<T>::values()) {
                // When two names share a value, the one listed first is shown.
                if (value == v) return std::string(name);
            }
        }
        return detail::IntegerText(static_cast<int64_t>(v));
    }
    static bool IsNull(const T&) { return false; }
};

template <class T>
struct ValueTraits<engine::ObjectRef<T>> {
    static std::string DefaultName() { return TypeNameOf(typeid(T)); }
    static bool FromJson(const Json& j, engine::ObjectRef<T>& out, const ReadContext& ctx, std::string& error) {
        engine::Object* object = nullptr;
        // Three outcomes are kept apart: an id that cannot be read fails, a read that yields no
        // object succeeds with a null reference, and an object found goes on to the cast.
        if (!detail::ReadObjectId(j, ctx, object, error)) return false;
        if (!object) {
            out = nullptr;
            return true;
        }
        T* cast = detail::CastObject<T>(object);
        if (!cast) {
            // get<std::string> throws on JSON that is not a string, so ReadObjectId may hand back
            // an object only for string ids.
            error = "object '" + j.get<std::string>() + "' is not a " + RegisteredName(typeid(engine::ObjectRef<T>));
            return false;
        }
        out = cast;
        return true;
    }
    static Text ToText(const engine::ObjectRef<T>& v) {
        // A component is shown by its game object's name.
        const engine::Object* o = nullptr;
        if (T* t = v.Get()) o = dynamic_cast<const engine::Object*>(t);
        // A component without a game object keeps its own name.
        if (auto* c = dynamic_cast<const engine::Component*>(o); c && c->gameObject()) o = c->gameObject();
        return o ? Text(o->name) : Text();
    }
    static bool IsNull(const engine::ObjectRef<T>& v) { return !v; }
};

// GraphAsset is excluded here because graphs are handled by the GraphRef traits above, which show
// the graph's name instead of a type name.
template <class T>
struct ValueTraits<std::shared_ptr<const T>, std::enable_if_t<!std::is_same_v<T, GraphAsset>>> {
    static std::string DefaultName() { return TypeNameOf(typeid(T)); }
    static bool FromJson(const Json& j, std::shared_ptr<const T>& out, const ReadContext& ctx, std::string& error) {
        std::any found;
        if (!detail::ReadAssetId(j, ctx, typeid(T), found, error)) return false;
        if (!found.has_value()) {
            out = nullptr;
            return true;
        }
        // any_cast matches the exact type only: the any must hold std::shared_ptr<const T>. A
        // std::shared_ptr<T>, or a pointer to a derived asset type, counts as a mismatch.
        if (auto* p = std::any_cast<std::shared_ptr<const T>>(&found)) {
            out = *p;
            return true;
        }
        error = "asset '" + j.get<std::string>() + "' is not a " + DefaultName();
        return false;
    }
    static Text ToText(const std::shared_ptr<const T>& v) {
        return v ? Text(RegisteredName(typeid(std::shared_ptr<const T>))) : Text();
    }
    static bool IsNull(const std::shared_ptr<const T>& v) { return v == nullptr; }
};

template <class T>
struct ValueTraits<std::vector<T>> {
    static std::string DefaultName() { return "list<" + RegisteredName(typeid(T)) + ">"; }
    static bool FromJson(const Json& j, std::vector<T>& out, const ReadContext& ctx, std::string& error) {
        // Null reads as an empty list rather than an error, and a list itself is never null.
        if (j.is_null()) {
            out.clear();
            return true;
        }
        if (!j.is_array()) {
            error = "expected a list";
            return false;
        }
        // Entries are collected aside and moved into out at the end, so one bad entry leaves the
        // previous list whole.
        std::vector<T> items;
        items.reserve(j.size());
        for (size_t i = 0; i < j.size(); ++i) {
            T item{};
            std::string itemError;
            if (!ValueTraits<T>::FromJson(j[i], item, ctx, itemError)) {
                // Nested lists stack their prefixes: a failure in the first entry of the third
                // inner list reads "entry 2: entry 0: " followed by the cause.
                error = "entry " + std::to_string(i) + ": " + itemError;
                return false;
            }
            items.push_back(std::move(item));
        }
        out = std::move(items);
        return true;
    }
    static Text ToText(const std::vector<T>&) { return RegisteredName(typeid(std::vector<T>)); }
    static bool IsNull(const std::vector<T>&) { return false; }
};

} // namespace flow
