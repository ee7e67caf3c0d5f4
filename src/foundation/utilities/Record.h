#pragma once
// Records declare their stored fields once, in order, with NIMBREL_RECORD(Type, field...). The table
// (name, member pointer) drives the JSON reader and writer, the XML form, the deep copy and member
// access by name. A field left out of the table is not stored and holds its default in a deep copy.
//
//   struct Book { std::string id; int chapter = 0; NIMBREL_RECORD(Book, id, chapter) };
//
// A record with a base record lists the base's fields first: NIMBREL_RECORD_WITH_BASE(Type, Base, ...).
// A field whose stored name is no C++ name is written with a table of its own:
//   static constexpr auto Fields() { return std::make_tuple(Nimbrel::Utilities::Field("x-y", &T::xy)); }
//   NIMBREL_JSON_HOOKS(T)
#include <nlohmann/json.hpp>

#include <string_view>
#include <tuple>
#include <type_traits>

namespace Nimbrel::Utilities {

/// The JSON value of every stored form: objects keep their members in the order written or read.
using Json = nlohmann::ordered_json;

/// One stored field: its name in the stored forms and the member it is kept in.
template <class C, class M>
struct FieldInfo {
    std::string_view name;
    M C::*member;
    using Member = M;
};

template <class C, class M>
constexpr FieldInfo<C, M> Field(std::string_view name, M C::*member) {
    return {name, member};
}

/// Field tables for types that cannot carry one themselves (engine value types); specialise with a
/// static Fields() and a static Name().
template <class T>
struct RecordTraits;

template <class T>
concept HasOwnFields = requires { T::Fields(); };
template <class T>
concept HasTraitFields = requires { RecordTraits<T>::Fields(); };
template <class T>
concept Record = HasOwnFields<T> || HasTraitFields<T>;

template <Record T>
constexpr auto FieldsOf() {
    if constexpr (HasOwnFields<T>) {
        return T::Fields();
    } else {
        return RecordTraits<T>::Fields();
    }
}

/// Calls fn(field) for every field of T's table, in order.
template <Record T, class Fn>
constexpr void ForEachField(Fn&& fn) {
    std::apply([&fn](const auto&... field) { (fn(field), ...); }, FieldsOf<T>());
}

namespace JsonIO {
template <class T> void Write(Json& j, const T& value);
template <class T> void Read(const Json& j, T& value);
} // namespace JsonIO

} // namespace Nimbrel::Utilities

// Expands a macro over a list: NIMBREL_FOR_EACH(m, ctx, a, b) gives m(ctx, a), m(ctx, b).
#define NIMBREL_PARENS ()
#define NIMBREL_EXPAND(...) NIMBREL_EXPAND4(NIMBREL_EXPAND4(NIMBREL_EXPAND4(NIMBREL_EXPAND4(__VA_ARGS__))))
#define NIMBREL_EXPAND4(...) NIMBREL_EXPAND3(NIMBREL_EXPAND3(NIMBREL_EXPAND3(NIMBREL_EXPAND3(__VA_ARGS__))))
#define NIMBREL_EXPAND3(...) NIMBREL_EXPAND2(NIMBREL_EXPAND2(NIMBREL_EXPAND2(NIMBREL_EXPAND2(__VA_ARGS__))))
#define NIMBREL_EXPAND2(...) NIMBREL_EXPAND1(NIMBREL_EXPAND1(NIMBREL_EXPAND1(NIMBREL_EXPAND1(__VA_ARGS__))))
#define NIMBREL_EXPAND1(...) __VA_ARGS__
#define NIMBREL_FOR_EACH(macro, ctx, ...) \
    __VA_OPT__(NIMBREL_EXPAND(NIMBREL_FOR_EACH_HELPER(macro, ctx, __VA_ARGS__)))
#define NIMBREL_FOR_EACH_HELPER(macro, ctx, a1, ...) \
    macro(ctx, a1) __VA_OPT__(, NIMBREL_FOR_EACH_AGAIN NIMBREL_PARENS(macro, ctx, __VA_ARGS__))
#define NIMBREL_FOR_EACH_AGAIN() NIMBREL_FOR_EACH_HELPER

#define NIMBREL_FIELD_ENTRY(Type, f) ::Nimbrel::Utilities::Field(#f, &Type::f)

/// to_json / from_json for nlohmann, over the record's table.
#define NIMBREL_JSON_HOOKS(Type)                                                                      \
    [[maybe_unused]] friend void to_json(::Nimbrel::Utilities::Json& j, const Type& v) {             \
        ::Nimbrel::Utilities::JsonIO::Write(j, v);                                                    \
    }                                                                                                 \
    [[maybe_unused]] friend void from_json(const ::Nimbrel::Utilities::Json& j, Type& v) {           \
        ::Nimbrel::Utilities::JsonIO::Read(j, v);                                                     \
    }

#define NIMBREL_RECORD(Type, ...)                                                          \
    static constexpr auto Fields() {                                                       \
        return std::make_tuple(NIMBREL_FOR_EACH(NIMBREL_FIELD_ENTRY, Type, __VA_ARGS__)); \
    }                                                                                      \
    static constexpr std::string_view RecordName() { return #Type; }                       \
    NIMBREL_JSON_HOOKS(Type)

/// RecordBase names the base for the deep copy of objects held through a pointer to it (DeepClone.h).
#define NIMBREL_RECORD_WITH_BASE(Type, Base, ...)                                              \
    static constexpr auto Fields() {                                                           \
        return std::tuple_cat(Base::Fields(),                                                  \
                              std::make_tuple(NIMBREL_FOR_EACH(NIMBREL_FIELD_ENTRY, Type, __VA_ARGS__))); \
    }                                                                                          \
    static constexpr std::string_view RecordName() { return #Type; }                           \
    using RecordBase = Base;                                                                   \
    NIMBREL_JSON_HOOKS(Type)
