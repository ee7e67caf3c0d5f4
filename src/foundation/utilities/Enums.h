#pragma once
// Enum member texts. An enum opts in with a name table next to its declaration, in the same namespace:
//
//   enum class Language : int32_t { English = 10, Russian = 30 };
//   NIMBREL_ENUM(Language, English, Russian)
//
// (inside a class, for a nested enum: NIMBREL_NESTED_ENUM). A member with a text of its own (the
// StringValue attribute) is listed in a table written out:
//
//   inline const Nimbrel::Utilities::EnumTable<Mood>& NimbrelEnumTable(Mood*) {
//       static const Nimbrel::Utilities::EnumTable<Mood> table({{Mood::Calm, "Calm", "calm"}, ...});
//       return table;
//   }
#include "engine/Debug.h"
#include "foundation/utilities/ExceptionText.h"
#include "foundation/utilities/Record.h"

#include "base/Invariant.h"
#include "base/Strings.h"

#include <algorithm>
#include <initializer_list>
#include <string>
#include <string_view>
#include <type_traits>
#include <typeinfo>
#include <utility>
#include <vector>

namespace Nimbrel::Utilities {

template <class E>
struct EnumMember {
    E value;
    std::string_view name;
    /// The member's StringValue text; "" for a member without one.
    std::string_view stringValue = {};
};

/// The members of an enum in ascending order of their values.
template <class E>
class EnumTable {
public:
    EnumTable(std::initializer_list<EnumMember<E>> members) : _members(members) {
        std::stable_sort(_members.begin(), _members.end(),
                         [](const EnumMember<E>& a, const EnumMember<E>& b) { return a.value < b.value; });
    }
    const std::vector<EnumMember<E>>& members() const { return _members; }
    /// The first member with that value, or nullptr.
    const EnumMember<E>* FindValue(E value) const {
        for (const auto& m : _members) {
            if (m.value == value) return &m;
        }
        return nullptr;
    }
    const EnumMember<E>* FindName(std::string_view name) const {
        for (const auto& m : _members) {
            if (m.name == name) return &m;
        }
        return nullptr;
    }

private:
    std::vector<EnumMember<E>> _members;
};

template <class E>
concept NamedEnum = std::is_enum_v<E> && requires(E* e) { NimbrelEnumTable(e); };

template <NamedEnum E>
const EnumTable<E>& EnumTableOf() {
    return NimbrelEnumTable(static_cast<E*>(nullptr));
}

/// The attribute that gives an enum member a text of its own.
class StringValue {
public:
    explicit StringValue(std::string_view value) : _value(value) {}
    const std::string& Value() const { return _value; }

    /// The StringValue text of the member `value`; "" when it has none or `value` names no member.
    template <NamedEnum E>
    static std::string GetStringValue(E value) {
        const auto* m = EnumTableOf<E>().FindValue(value);
        return m ? std::string(m->stringValue) : std::string();
    }

private:
    std::string _value;
};

namespace Utils {

/// The member's StringValue text when not empty, else its name, else its decimal value.
template <NamedEnum E>
std::string GetEnumValue(E e) {
    const auto* m = EnumTableOf<E>().FindValue(e);
    if (m && !m->stringValue.empty()) return std::string(m->stringValue);
    if (m) return std::string(m->name);
    return base::Invariant::ToString(static_cast<std::underlying_type_t<E>>(e));
}

/// The member whose StringValue text is `value` (in ascending order of value; a member without one
/// has the text ""), else the member named `value` (exact case) or the value in decimal digits; else
/// the warning "{0} not found in {1}" and the zero value.
template <NamedEnum E>
E GetEnumMember(std::string_view value) {
    const auto& table = EnumTableOf<E>();
    for (const auto& m : table.members()) {
        if (m.stringValue == value) return m.value;
    }
    std::string trimmed = base::Trim(value);
    if (const auto* m = table.FindName(trimmed)) return m->value;
    int64_t number = 0;
    using U = std::underlying_type_t<E>;
    if (base::Invariant::TryParse(trimmed, number) && std::in_range<U>(number)) {
        return static_cast<E>(static_cast<U>(number));
    }
    engine::Debug::LogWarning(std::string(value) + " not found in " + TypeName(typeid(E)));
    return E{};
}

} // namespace Utils
} // namespace Nimbrel::Utilities

#define NIMBREL_ENUM_ENTRY(Type, m) ::Nimbrel::Utilities::EnumMember<Type>{Type::m, #m, {}}

/// The name table of an enum at namespace scope (in the enum's own namespace).
#define NIMBREL_ENUM(Type, ...)                                                                   \
    inline const ::Nimbrel::Utilities::EnumTable<Type>& NimbrelEnumTable(Type*) {                \
        static const ::Nimbrel::Utilities::EnumTable<Type> table{                                 \
            NIMBREL_FOR_EACH(NIMBREL_ENUM_ENTRY, Type, __VA_ARGS__)};                             \
        return table;                                                                             \
    }

/// The name table of an enum declared inside a class (written in that class).
#define NIMBREL_NESTED_ENUM(Type, ...)                                                            \
    friend const ::Nimbrel::Utilities::EnumTable<Type>& NimbrelEnumTable(Type*) {                \
        static const ::Nimbrel::Utilities::EnumTable<Type> table{                                 \
            NIMBREL_FOR_EACH(NIMBREL_ENUM_ENTRY, Type, __VA_ARGS__)};                             \
        return table;                                                                             \
    }
