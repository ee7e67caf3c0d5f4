#pragma once
// Deep copy of an object graph, typed: records are copied field by field from their tables (a type's
// BinaryFields() takes the place of its Fields() when it carries its own copy form), containers element
// by element, and every object held by shared_ptr is copied once: two references to one object in the
// source become two references to one new object, and cycles survive. Fields left out of a table hold
// their defaults in the copy. Raw pointers cannot be copied deeply and are refused at compile time.
#include "foundation/utilities/Record.h"
#include "foundation/utilities/SerializedDictionary.h"

#include <map>
#include <memory>
#include <optional>
#include <stdexcept>
#include <tuple>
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
template <class Tuple, class T>
void CloneFields(const Tuple& fields, T& target, const T& source, CloneContext& context) {
    std::apply([&](const auto&... field) { (CloneInto(target.*(field.member), source.*(field.member), context), ...); },
               fields);
}
} // namespace detail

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
