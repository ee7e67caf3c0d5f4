#pragma once
// Deep copy of an object graph, typed: records are copied field by field from their tables (a type's
// BinaryFields() takes the place of its Fields() when it carries its own copy form), containers element
// by element, and every object held by shared_ptr is copied once: two references to one object in the
// source become two references to one new object, and cycles survive. Fields left out of a table hold
// their defaults in the copy. Raw pointers cannot be copied deeply and are refused at compile time.
// An object held through a pointer to a polymorphic base is copied as its own type when that type, a
// record with a base, is made known once after its definition: NIMBREL_DEEP_COPY_AS_BASE(Hero). Another
// derived type held that way is an error (std::invalid_argument), never a sliced copy.
#include "foundation/utilities/Record.h"
#include "foundation/utilities/SerializedDictionary.h"

#include <map>
#include <memory>
#include <optional>
#include <stdexcept>
#include <string>
#include <tuple>
#include <typeindex>
#include <typeinfo>
#include <type_traits>
#include <unordered_map>
#include <vector>

namespace Nimbrel::Utilities {

template <class T>
concept HasBinaryFields = requires { T::BinaryFields(); };

template <class T>
concept MapLike = requires(T m, const typename T::key_type& k, typename T::mapped_type v) {
    m.insert_or_assign(k, std::move(v));
    m.begin()->second;
};

/// The old-to-new map of one deep copy.
class CloneContext {
public:
    template <class U>
    std::shared_ptr<U> Find(const U* source) const {
        auto it = _copies.find(source);
        return it == _copies.end() ? nullptr : std::static_pointer_cast<U>(it->second);
    }
    void Remember(const void* source, std::shared_ptr<void> copy) { _copies.emplace(source, std::move(copy)); }

private:
    std::unordered_map<const void*, std::shared_ptr<void>> _copies;
};

template <class T>
void CloneInto(T& target, const T& source, CloneContext& context);

namespace detail {
/// Copies of derived records, by (dynamic type, base type): the copy of the object that `source`
/// (a pointer to the base) points at, as a pointer to its base part.
using DerivedCopy = std::shared_ptr<void> (*)(const void* source, CloneContext& context);
inline std::map<std::pair<std::type_index, std::type_index>, DerivedCopy>& DerivedCopies() {
    static std::map<std::pair<std::type_index, std::type_index>, DerivedCopy> copies;
    return copies;
}

template <class T, class B>
void RegisterDerivedCopyUnder() {
    DerivedCopies()[{std::type_index(typeid(T)), std::type_index(typeid(B))}] =
        [](const void* source, CloneContext& context) -> std::shared_ptr<void> {
        const B* base = static_cast<const B*>(source);
        auto fresh = std::make_shared<T>();
        std::shared_ptr<B> asBase = fresh;
        context.Remember(base, asBase);
        CloneInto(*fresh, *static_cast<const T*>(base), context);
        return asBase;
    };
    if constexpr (requires { typename B::RecordBase; }) {
        RegisterDerivedCopyUnder<T, typename B::RecordBase>();
    }
}
} // namespace detail

/// Makes the deep copy of T (a NIMBREL_RECORD_WITH_BASE record) known under each of its bases.
template <class T>
bool RegisterDerivedCopy() {
    detail::RegisterDerivedCopyUnder<T, typename T::RecordBase>();
    return true;
}

#define NIMBREL_DEEP_COPY_AS_BASE_NAME2(a, b) a##b
#define NIMBREL_DEEP_COPY_AS_BASE_NAME(a, b) NIMBREL_DEEP_COPY_AS_BASE_NAME2(a, b)
#define NIMBREL_DEEP_COPY_AS_BASE(Type)                                                        \
    [[maybe_unused]] static const bool NIMBREL_DEEP_COPY_AS_BASE_NAME(nimbrelDeepCopy, __LINE__) = \
        ::Nimbrel::Utilities::RegisterDerivedCopy<Type>();

namespace detail {
template <class Tuple, class T>
void CloneFields(const Tuple& fields, T& target, const T& source, CloneContext& context) {
    std::apply([&](const auto&... field) { (CloneInto(target.*(field.member), source.*(field.member), context), ...); },
               fields);
}
} // namespace detail

/// The copy of `*source` when its dynamic type is a registered record derived from U; nullptr when it is
/// a U itself. Throws std::invalid_argument for a derived type the deep copy does not know.
template <class U>
std::shared_ptr<void> CopyDerived(const U* source, CloneContext& context) {
    if constexpr (std::is_polymorphic_v<U>) {
        const std::type_info& dynamicType = typeid(*source);
        if (dynamicType == typeid(U)) return nullptr;
        auto it = detail::DerivedCopies().find({std::type_index(dynamicType), std::type_index(typeid(U))});
        if (it == detail::DerivedCopies().end()) {
            throw std::invalid_argument(std::string("Type '") + dynamicType.name() +
                                        "' is not a record with a base and cannot be copied deeply");
        }
        return it->second(static_cast<const void*>(source), context);
    } else {
        (void)source;
        (void)context;
        return nullptr;
    }
}

template <class T>
void CloneInto(T& target, const T& source, CloneContext& context) {
    static_assert(!std::is_pointer_v<T>, "a raw pointer cannot be copied deeply; hold it by shared_ptr");
    if constexpr (HasBinaryFields<T>) {
        detail::CloneFields(T::BinaryFields(), target, source, context);
    } else if constexpr (Record<T>) {
        detail::CloneFields(FieldsOf<T>(), target, source, context);
    } else if constexpr (IsSharedPtr<T>::value) {
        using U = typename T::element_type;
        if (!source) {
            target = nullptr;
        } else if (auto copy = context.Find<U>(source.get())) {
            target = std::move(copy);
        } else if (std::shared_ptr<void> derived = CopyDerived(source.get(), context)) {
            target = std::static_pointer_cast<U>(derived);
        } else {
            auto fresh = std::make_shared<std::remove_const_t<U>>();
            context.Remember(source.get(), fresh);
            CloneInto(*fresh, *source, context);
            target = std::move(fresh);
        }
    } else if constexpr (IsOptional<T>::value) {
        if (!source) {
            target.reset();
        } else {
            target.emplace();
            CloneInto(*target, *source, context);
        }
    } else if constexpr (IsVector<T>::value && !std::is_same_v<T, std::vector<bool>>) {
        T copy(source.size());
        for (size_t i = 0; i < source.size(); ++i) CloneInto(copy[i], source[i], context);
        target = std::move(copy);
    } else if constexpr (MapLike<T>) {
        T copy{};
        for (const auto& [key, value] : source) {
            typename T::key_type k{};
            CloneInto(k, key, context);
            typename T::mapped_type v{};
            CloneInto(v, value, context);
            copy.insert_or_assign(std::move(k), std::move(v));
        }
        target = std::move(copy);
    } else {
        target = source;
    }
}

namespace Utils {

/// An independent copy of the graph of `obj` (see the file comment).
template <class T>
T DeepClone(const T& obj) {
    CloneContext context;
    T copy{};
    CloneInto(copy, obj, context);
    return copy;
}

/// The same for an object held by shared_ptr; no object is an error (std::invalid_argument).
template <class T>
std::shared_ptr<T> DeepClone(const std::shared_ptr<T>& obj) {
    if (!obj) throw std::invalid_argument("Value cannot be null. (Parameter 'obj')");
    CloneContext context;
    std::shared_ptr<T> copy;
    CloneInto(copy, obj, context);
    return copy;
}

} // namespace Utils
} // namespace Nimbrel::Utilities
