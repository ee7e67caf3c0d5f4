#pragma once
// The id-key family: a small value naming one content element (a book, a character, a pack ...) by a
// single text `id`. Two keys of one kind are the same key exactly when their ids are equal, compared
// ordinally (case-sensitive); keys of different kinds never compare. JSON form: {"id":"..."}.
//
// A kind is declared as `class BookItem : public IdKey<BookItem> {};` and named through its holder
// (`Book::Item`). Keys are values: every copy is independent, so no holder can change another's key.
// Where a key may be absent it is passed as a pointer; SameKey gives the family's rules for that case.
#include "foundation/utilities/Record.h"

#include <cstddef>
#include <functional>
#include <string>
#include <string_view>
#include <typeinfo>
#include <utility>

namespace Talewind {

/// What all keys share, for comparisons across kinds (`Equals` with any key).
class IdKeyBase {
public:
    /// The id; "" for a new (unset) key.
    std::string id;

    /// False for no object or a key of another kind; otherwise the ids are equal (for a composite key,
    /// all its parts).
    bool Equals(const IdKeyBase* other) const {
        if (other == nullptr || typeid(*other) != typeid(*this)) return false;
        return other == this || SameParts(*other);
    }
    virtual std::string ToString() const { return id; }
    virtual ~IdKeyBase() = default;

    /// The hash of an id text: 0 for an unset (empty) id, as a key without id hashes.
    static size_t IdHash(const std::string& text) { return text.empty() ? 0 : std::hash<std::string>{}(text); }

protected:
    IdKeyBase() = default;
    explicit IdKeyBase(std::string value) : id(std::move(value)) {}
    IdKeyBase(const IdKeyBase&) = default;
    IdKeyBase& operator=(const IdKeyBase&) = default;
    /// Equality of two keys of this very kind.
    virtual bool SameParts(const IdKeyBase& other) const { return id == other.id; }
};

template <class Derived>
class IdKey : public IdKeyBase {
public:
    IdKey() = default;
    explicit IdKey(std::string value) : IdKeyBase(std::move(value)) {}

    /// A key with that id.
    static Derived Of(std::string value) {
        Derived key;
        key.id = std::move(value);
        return key;
    }

    bool Equals(const Derived& other) const { return id == other.id; }
    using IdKeyBase::Equals;
    friend bool operator==(const Derived& a, const Derived& b) { return a.id == b.id; }

    /// The hash of the id text (hashes are never stored).
    size_t GetHashCode() const { return IdHash(id); }

    static constexpr auto Fields() { return std::make_tuple(Nimbrel::Utilities::Field("id", &IdKeyBase::id)); }
    static constexpr std::string_view RecordName() { return "Item"; }
};

/// `==` of two keys that may be absent: the same object (both absent included) is equal, exactly one
/// absent is not, otherwise the kind's equality.
template <class K>
bool SameKey(const K* a, const K* b) {
    if (a == b) return true;
    if (a == nullptr || b == nullptr) return false;
    return *a == *b;
}

template <class K>
concept IdKeyKind = std::is_base_of_v<IdKeyBase, K>;

} // namespace Talewind

template <Talewind::IdKeyKind K>
struct std::hash<K> {
    size_t operator()(const K& key) const { return key.GetHashCode(); }
};
