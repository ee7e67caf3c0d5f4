#pragma once
// Member access by name for the types that opt in: each registers its fields, properties, methods and
// constructors once (usually from a static function of the class, so that private members can be named):
//
//   MemberRegistry::Register<Hero, Person>()          // Person: the registered base class, if any
//       .Field("name", &Hero::name)
//       .PrivateField("_level", &Hero::_level)
//       .Property("Title", [](const Hero& h) { return h.Title(); })
//       .Method("Describe", [](const Hero& h) { return h.Describe(); })
//       .Constructor<std::string>();
//
// Values travel as std::any holding the member's exact type. There is no general reflection: a type that
// did not register is seen as having no members.
#include "foundation/utilities/Exceptions.h"
#include "foundation/utilities/Record.h"

#include <any>
#include <cstddef>
#include <functional>
#include <memory>
#include <optional>
#include <string>
#include <string_view>
#include <type_traits>
#include <typeindex>
#include <utility>
#include <vector>

namespace Nimbrel::Utilities {

enum class MemberKind { Field, Property, Method };

struct MemberInfo {
    std::string name;
    MemberKind kind = MemberKind::Field;
    bool isPrivate = false;
    /// The value (a method: its result, called without arguments).
    std::function<std::any(const void*)> get;
    /// Empty for read-only members. Throws std::bad_any_cast for a value of another type.
    std::function<void(void*, const std::any&)> set;
    /// Sequence members: the element at a position, or an empty any past the end.
    std::function<std::any(const void*, size_t)> getAt;
    /// List members: writes the element at a position; throws std::out_of_range or std::bad_any_cast.
    std::function<void(void*, size_t, const std::any&)> setAt;
};

struct ConstructorInfo {
    std::vector<std::type_index> parameters;
    std::function<std::shared_ptr<void>(const std::vector<std::any>&)> create;
};

class MemberRegistry {
public:
    struct TypeEntry {
        std::string name;
        std::vector<MemberInfo> members;
        std::vector<ConstructorInfo> constructors;
        std::optional<std::type_index> base;
        const void* (*toBase)(const void*) = nullptr;  // this type's object -> its base subobject
        void* (*toBaseMutable)(void*) = nullptr;
    };

    template <class T, class Base>
    class Builder {
    public:
        Builder& Field(std::string name, auto T::*member) { return AddField(std::move(name), member, false); }
        Builder& PrivateField(std::string name, auto T::*member) { return AddField(std::move(name), member, true); }

        template <class Getter>
        Builder& Property(std::string name, Getter getter, bool isPrivate = false) {
            MemberInfo m{std::move(name), MemberKind::Property, isPrivate, Getter1(getter), {}, {}, {}};
            return Add(std::move(m));
        }
        template <class Getter, class Setter>
        Builder& Property(std::string name, Getter getter, Setter setter, bool isPrivate = false) {
            using V = std::decay_t<std::invoke_result_t<Getter, const T&>>;
            MemberInfo m{std::move(name), MemberKind::Property, isPrivate, Getter1(getter),
                         [setter](void* o, const std::any& v) { setter(*static_cast<T*>(o), std::any_cast<const V&>(v)); },
                         {}, {}};
            return Add(std::move(m));
        }
        template <class Fn>
        Builder& Method(std::string name, Fn fn, bool isPrivate = false) {
            MemberInfo m{std::move(name), MemberKind::Method, isPrivate, Getter1(fn), {}, {}, {}};
            return Add(std::move(m));
        }
        template <class... Args>
        Builder& Constructor() {
            ConstructorInfo c{{std::type_index(typeid(Args))...}, [](const std::vector<std::any>& args) {
                                  return Construct<Args...>(args, std::index_sequence_for<Args...>());
                              }};
            _entry->constructors.push_back(std::move(c));
            return *this;
        }

    private:
        friend class MemberRegistry;
        explicit Builder(TypeEntry* entry) : _entry(entry) {}

        template <class Fn>
        static std::function<std::any(const void*)> Getter1(Fn fn) {
            return [fn](const void* o) -> std::any {
                if constexpr (std::is_void_v<std::invoke_result_t<Fn, const T&>>) {
                    fn(*static_cast<const T*>(o));
                    return {};
                } else {
                    return std::any(fn(*static_cast<const T*>(o)));
                }
            };
        }
        template <class M>
        Builder& AddField(std::string name, M T::*member, bool isPrivate) {
            MemberInfo m{std::move(name), MemberKind::Field, isPrivate,
                         [member](const void* o) { return std::any(static_cast<const T*>(o)->*member); },
                         [member](void* o, const std::any& v) { static_cast<T*>(o)->*member = std::any_cast<const M&>(v); },
                         {}, {}};
            if constexpr (IsSequence<M>) {
                m.getAt = [member](const void* o, size_t i) -> std::any {
                    const M& seq = static_cast<const T*>(o)->*member;
                    size_t n = 0;
                    for (const auto& e : seq) {
                        if (n++ == i) return std::any(e);
                    }
                    return {};
                };
            }
            if constexpr (IsList<M>) {
                m.setAt = [member](void* o, size_t i, const std::any& v) {
                    (static_cast<T*>(o)->*member).at(i) = std::any_cast<const typename M::value_type&>(v);
                };
            }
            return Add(std::move(m));
        }
        Builder& Add(MemberInfo m) {
            _entry->members.push_back(std::move(m));
            return *this;
        }
        template <class... Args, size_t... I>
        static std::shared_ptr<void> Construct(const std::vector<std::any>& args, std::index_sequence<I...>) {
            return std::make_shared<T>(std::any_cast<const Args&>(args[I])...);
        }
        template <class M>
        static constexpr bool IsSequence = requires(const M& m) { m.begin(); m.end(); } && !std::is_same_v<M, std::string>;
        template <class M>
        static constexpr bool IsList = IsSequence<M> && requires(M& m, size_t i) { m.at(i) = std::declval<typename M::value_type>(); };

        TypeEntry* _entry;
    };

    /// Starts (or replaces) the registration of T; Base is T's registered base class, or void.
    template <class T, class Base = void>
    static Builder<T, Base> Register() {
        TypeEntry& entry = Entry(typeid(T));
        entry = TypeEntry{};
        entry.name = TypeNameOf(typeid(T));
        if constexpr (!std::is_void_v<Base>) {
            static_assert(std::is_base_of_v<Base, T>);
            entry.base = std::type_index(typeid(Base));
            entry.toBase = [](const void* p) -> const void* { return static_cast<const Base*>(static_cast<const T*>(p)); };
            entry.toBaseMutable = [](void* p) -> void* { return static_cast<Base*>(static_cast<T*>(p)); };
        }
        if constexpr (std::is_default_constructible_v<T>) {
            entry.constructors.push_back({{}, [](const std::vector<std::any>&) { return std::shared_ptr<void>(std::make_shared<T>()); }});
        }
        return Builder<T, Base>(&entry);
    }

    /// Registers every field of a record's table as a public field.
    template <Record T>
    static void RegisterRecord() {
        auto builder = Register<T>();
        ForEachField<T>([&](const auto& field) {
            using M = typename std::decay_t<decltype(field)>::Member;
            builder.Field(std::string(field.name), static_cast<M T::*>(field.member));
        });
    }

    static const TypeEntry* Find(std::type_index type);

private:
    static TypeEntry& Entry(std::type_index type);
    static std::string TypeNameOf(const std::type_info& type);
};

/// An object seen through the registry: its runtime type and a pointer to it as that type.
struct RuntimeObject {
    const void* pointer = nullptr;
    std::type_index type = typeid(void);
};

template <class T>
RuntimeObject RuntimeObjectOf(const T* source) {
    if (!source) return {};
    if constexpr (std::is_polymorphic_v<T>) {
        std::type_index dynamicType(typeid(*source));
        if (MemberRegistry::Find(dynamicType)) return {dynamic_cast<const void*>(source), dynamicType};
    }
    return {source, std::type_index(typeid(T))};
}

namespace detail {
std::any GetMember(RuntimeObject source, std::string_view name);
std::any GetMemberAt(RuntimeObject source, std::string_view name, int index);
void SetMember(RuntimeObject source, std::string_view name, const std::any& value);
void SetMemberAt(RuntimeObject source, std::string_view name, int index, const std::any& value);
std::any GetAnyMember(RuntimeObject source, std::string_view name);
} // namespace detail

namespace Utils {

/// The value of the field (exact name) or else property (any letter case) `name` of `source`, looked
/// up from its runtime class through every base class, private members included. Empty when `source`
/// is missing or no class has such a member.
template <class T>
std::any GetObjectValue(const T* source, std::string_view name) {
    return Nimbrel::Utilities::detail::GetMember(RuntimeObjectOf(source), name);
}
/// The member `name` taken as a sequence: its element at `index`, or empty.
template <class T>
std::any GetObjectValue(const T* source, std::string_view name, int index) {
    return Nimbrel::Utilities::detail::GetMemberAt(RuntimeObjectOf(source), name, index);
}
/// Writes `value` into the field or property `name` of the runtime class (with what it inherits,
/// private members of base classes excepted). A missing member changes nothing; a write error (a value
/// of another type) is logged as a warning.
template <class T>
void SetObjectValue(T& source, std::string_view name, const std::any& value) {
    Nimbrel::Utilities::detail::SetMember(RuntimeObjectOf(&source), name, value);
}
/// Writes `value` at `index` of the list member `name`; an error (index out of range) is a warning.
template <class T>
void SetObjectValue(T& source, std::string_view name, int index, const std::any& value) {
    Nimbrel::Utilities::detail::SetMemberAt(RuntimeObjectOf(&source), name, index, value);
}

/// A new T made by its constructor for `arguments`.
template <class T, class... Args>
std::unique_ptr<T> CreateInstance(Args&&... arguments) {
    return std::make_unique<T>(std::forward<Args>(arguments)...);
}
/// A new object of a registered type made by the registered constructor whose parameter types match
/// `arguments` exactly; MissingMethodException when none does.
std::shared_ptr<void> CreateInstance(std::type_index type, const std::vector<std::any>& arguments = {});

} // namespace Utils
} // namespace Nimbrel::Utilities
