#pragma once
// The checks with which components verify their editor-set references when they wake. Each takes the
// checking object's name and values, checks the values in order and stops at the first failing one by
// raising an error whose message is the name, ": ", the argument text with which the call site wrote
// that value (a blank and the expression) and the reason. The ASSERT_* macros keep that text:
//
//   ASSERT_IS_SET(gameObject()->name, _player, _server);
//   // a missing _server raises UnassignedReferenceException("Hero:  _server not set")
#include "engine/Component.h"
#include "engine/GameObject.h"
#include "engine/Object.h"
#include "engine/Scene.h"
#include "foundation/utilities/Exceptions.h"

#include <string>
#include <string_view>
#include <type_traits>

#define ASSERT_IS_NOT_NULL(name, ...) \
    ::Nimbrel::Utilities::Assert::IsNotNull(name, #name ", " #__VA_ARGS__, __VA_ARGS__)
#define ASSERT_IS_NULL(name, ...) ::Nimbrel::Utilities::Assert::IsNull(name, #name ", " #__VA_ARGS__, __VA_ARGS__)
#define ASSERT_IS_SET(name, ...) ::Nimbrel::Utilities::Assert::IsSet(name, #name ", " #__VA_ARGS__, __VA_ARGS__)
#define ASSERT_IS_PREFAB(name, ...) \
    ::Nimbrel::Utilities::Assert::IsPrefab(name, #name ", " #__VA_ARGS__, __VA_ARGS__)
#define ASSERT_IS_SCENE_OBJECT(name, ...) \
    ::Nimbrel::Utilities::Assert::IsSceneObject(name, #name ", " #__VA_ARGS__, __VA_ARGS__)

namespace Nimbrel::Utilities {

class Assert {
public:
    /// `callArgs` is the call's argument list as written ("name, a, b"); the value at position i
    /// (from 1) is named by GetParamName(callArgs, i).
    template <class... Values>
    static void IsNotNull(std::string_view name, std::string_view callArgs, const Values&... values) {
        Check<UnassignedReferenceException>(name, callArgs, " is null", [](const auto& v) { return !IsMissing(v); },
                                            values...);
    }
    template <class... Values>
    static void IsNull(std::string_view name, std::string_view callArgs, const Values&... values) {
        Check<UnassignedReferenceException>(name, callArgs, " is not null", [](const auto& v) { return IsMissing(v); },
                                            values...);
    }
    /// Engine objects (handles, objects) also fail when destroyed.
    template <class... Values>
    static void IsSet(std::string_view name, std::string_view callArgs, const Values&... values) {
        Check<UnassignedReferenceException>(name, callArgs, " not set", [](const auto& v) { return !IsMissing(v); },
                                            values...);
    }
    /// Game objects or components (their objects) that live in a scene fail; missing ones pass.
    template <class... Values>
    static void IsPrefab(std::string_view name, std::string_view callArgs, const Values&... values) {
        Check<EngineException>(name, callArgs, " must be a prefab", [](const auto& v) { return !InScene(ObjectOf(v)); },
                               values...);
    }
    /// Game objects or components (their objects) that live in no scene (templates) fail.
    template <class... Values>
    static void IsSceneObject(std::string_view name, std::string_view callArgs, const Values&... values) {
        Check<EngineException>(name, callArgs, " must be a scene object",
                               [](const auto& v) { const auto* go = ObjectOf(v); return !go || InScene(go); },
                               values...);
    }

    /// Piece `index` (from 0) of `str` split at every ",", unchanged (with its leading blank); "" when
    /// there are not that many pieces.
    static std::string GetParamName(std::string_view str, int index);

private:
    template <class Error, class Ok, class... Values>
    static void Check(std::string_view name, std::string_view callArgs, const char* reason, Ok ok,
                      const Values&... values) {
        int position = 0;
        ((++position, ok(values) ? void() : Fail<Error>(name, callArgs, position, reason)), ...);
    }
    template <class Error>
    [[noreturn]] static void Fail(std::string_view name, std::string_view callArgs, int position, const char* reason) {
        throw Error(std::string(name) + ": " + GetParamName(callArgs, position) + reason);
    }

    template <class V>
    static bool IsMissing(const V& v) {
        if constexpr (std::is_pointer_v<V>) {
            return v == nullptr;
        } else if constexpr (std::is_constructible_v<bool, const V&>) {
            return !static_cast<bool>(v);
        } else {
            return false;  // a value is always present
        }
    }
    template <class V>
    static const engine::GameObject* ObjectOf(const V& v) {
        if constexpr (std::is_pointer_v<V>) {
            return ObjectOfPointer(v);
        } else {
            return ObjectOfPointer(v.Get());
        }
    }
    static const engine::GameObject* ObjectOfPointer(const engine::GameObject* go) { return go; }
    static const engine::GameObject* ObjectOfPointer(const engine::Component* c) { return c ? c->gameObject() : nullptr; }
    /// An interface that a component implements.
    template <class I>
        requires(!std::is_base_of_v<engine::Object, I>)
    static const engine::GameObject* ObjectOfPointer(const I* i) {
        return ObjectOfPointer(dynamic_cast<const engine::Component*>(i));
    }
    static bool InScene(const engine::GameObject* go) { return go && !go->isTemplate() && go->scene(); }
};

} // namespace Nimbrel::Utilities
