#pragma once
// The value types known by name (for blackboard variables in graph files and for messages) and the
// conversions between connected ports: int <-> float, int <-> enumerations, object references to other
// object references, and any value to text.
#include "flow/Variable.h"

#include <any>
#include <functional>
#include <memory>
#include <string>
#include <string_view>
#include <typeindex>

namespace flow {

struct TypeInfo {
    std::string name;
    std::type_index type = typeid(void);
    bool (*readJson)(const Json&, std::any&, const ReadContext&, std::string&) = nullptr;
    Text (*toText)(const std::any&) = nullptr;
    std::unique_ptr<Variable> (*makeVariable)(std::string name) = nullptr;
    bool isFloat = false;
    // Integers and enumerations.
    bool (*toInteger)(const std::any&, int64_t&) = nullptr;
    std::any (*fromInteger)(int64_t) = nullptr;
    // Object references.
    engine::Object* (*toObject)(const std::any&) = nullptr;
    std::any (*fromObject)(engine::Object*) = nullptr;
};

/// Turns a value of one type into another (the any holds the source type; the result the target's).
using Converter = std::function<std::any(const std::any&)>;

class TypeRegistry {
public:
    static const TypeInfo* Find(std::type_index type);
    static const TypeInfo* Find(std::string_view name);

    /// Registers T under `name` (giving T a new name when it was known under another).
    template <class T>
    static const TypeInfo& Register(std::string name) {
        return Add(Describe<T>(std::move(name)));
    }
    /// T's entry, registering it under its default name the first time.
    template <class T>
    static const TypeInfo& Ensure() {
        if (const TypeInfo* found = Find(typeid(T))) return *found;
        return Register<T>(ValueTraits<T>::DefaultName());
    }

    /// The conversion of connected values from `from` to `to`; empty when the types do not convert.
    /// Same types need none and get none.
    static Converter FindConverter(std::type_index from, std::type_index to);

private:
    static const TypeInfo& Add(TypeInfo info);

    template <class T>
    static TypeInfo Describe(std::string name) {
        TypeInfo info;
        info.name = std::move(name);
        info.type = typeid(T);
        info.readJson = [](const Json& j, std::any& out, const ReadContext& ctx, std::string& error) {
            T value{};
            if (!ValueTraits<T>::FromJson(j, value, ctx, error)) return false;
            out = std::move(value);
            return true;
        };
        info.toText = [](const std::any& v) -> Text {
            auto* p = std::any_cast<T>(&v);
            return p ? ValueTraits<T>::ToText(*p) : Text();
        };
        info.makeVariable = [](std::string n) -> std::unique_ptr<Variable> {
            return std::make_unique<TypedVariable<T>>(std::move(n), T{});
        };
        info.isFloat = std::is_same_v<T, float>;
        if constexpr (std::is_same_v<T, int32_t> || std::is_enum_v<T>) {
            info.toInteger = [](const std::any& v, int64_t& out) {
                auto* p = std::any_cast<T>(&v);
                if (p) out = static_cast<int64_t>(*p);
                return p != nullptr;
            };
            info.fromInteger = [](int64_t n) { return std::any(static_cast<T>(n)); };
        }
        if constexpr (IsObjectRef<T>::value) {
            info.toObject = [](const std::any& v) -> engine::Object* {
                auto* p = std::any_cast<T>(&v);
                if (!p || !*p) return nullptr;
                return dynamic_cast<engine::Object*>(p->Get());
            };
            info.fromObject = [](engine::Object* o) {
                return std::any(T(detail::CastObject<typename IsObjectRef<T>::Target>(o)));
            };
        }
        return info;
    }

    template <class T>
    struct IsObjectRef : std::false_type {};
    template <class U>
    struct IsObjectRef<engine::ObjectRef<U>> : std::true_type {
        using Target = U;
    };
};

/// Converts `from` (an any of a registered type) to T; false (out unchanged) when it does not convert.
template <class T>
bool ConvertAny(const std::any& from, T& out) {
    if (auto* same = std::any_cast<T>(&from)) {
        out = *same;
        return true;
    }
    TypeRegistry::Ensure<T>();
    std::any converted;
    if (!AssignConverted(from, typeid(T), converted)) return false;
    out = std::any_cast<T>(std::move(converted));
    return true;
}

} // namespace flow
