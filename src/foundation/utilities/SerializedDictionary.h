/*
 * Pairs live in a deque of optional slots, while an unordered_map takes each key to its slot
 * number. Lookups go through that index; iteration walks the deque and skips emptied slots.
 * Erasing empties a slot and puts its number on the free list, which insertion draws from before
 * the deque grows. The three containers must change together: an index entry names a filled slot,
 * a free number an empty one.
 */
#pragma once
// A hash map that can be stored: its JSON form is {"keyData":[...],"valueData":[...]}, the i-th key
// belonging to the i-th value, keys and values in their own JSON forms. Reading sets the pairs in order
// (a repeated key keeps the later value) and ignores the pairs beyond the shorter list.
//
// Iteration follows insertion order, except that an entry inserted after removals takes the most
// recently freed place. As with std::unordered_map, inserting keeps references to the other values
// valid. Derived map classes add no members and share the stored form.
#include "foundation/utilities/JsonIO.h"

#include <nlohmann/json.hpp>

#include <cstddef>
#include <deque>
#include <functional>
#include <iterator>
#include <optional>
#include <stdexcept>
#include <unordered_map>
#include <utility>
#include <vector>

namespace Nimbrel::Utilities {

template <class TKey, class TValue, class Hash = std::hash<TKey>, class KeyEqual = std::equal_to<TKey>>
class SerializedDictionary {
public:
    using key_type = TKey;
    using mapped_type = TValue;
    using value_type = std::pair<const TKey, TValue>;
    using size_type = std::size_t;
    using is_serialized_dictionary = void;

private:
    using Slot = std::optional<value_type>;

    // Carries the end of the deque as well as its position, because stepping has to pass over
    // emptied slots without running off the end. Growing the deque invalidates iterators although
    // references to values stay valid, so don't insert while iterating.
    template <bool Const>
    class Iter {
        using SlotIt = std::conditional_t<Const, typename std::deque<Slot>::const_iterator,
                                          typename std::deque<Slot>::iterator>;

    public:
        using iterator_category = std::forward_iterator_tag;
        using value_type = SerializedDictionary::value_type;
        using difference_type = std::ptrdiff_t;
        using reference = std::conditional_t<Const, const value_type&, value_type&>;
        using pointer = std::conditional_t<Const, const value_type*, value_type*>;

        Iter() = default;
        Iter(SlotIt it, SlotIt end) : _it(it), _end(end) { Skip(); }
        // Lets a mutable iterator become a const one, not the reverse. No Skip is needed, as the
        // source skipped when it was made or advanced.
        template <bool C = Const, class = std::enable_if_t<C>>
        Iter(const Iter<false>& other) : _it(other._it), _end(other._end) {}

        reference operator*() const { return **_it; }
        pointer operator->() const { return &**_it; }
        Iter& operator++() {
            ++_it;
            Skip();
            return *this;
        }
        Iter operator++(int) {
            Iter copy = *this;
            ++*this;
            return copy;
        }
        // Only positions are compared, so both iterators must come from the same map.
        friend bool operator==(const Iter& a, const Iter& b) { return a._it == b._it; }

    private:
        friend class SerializedDictionary;
        template <bool> friend class Iter;
        // Stops at _end, so begin() equals end() when the slots are all empty.
        void Skip() {
            while (_it != _end && !_it->has_value()) ++_it;
        }
        SlotIt _it{}, _end{};
    };

public:
    using iterator = Iter<false>;
    using const_iterator = Iter<true>;

    SerializedDictionary() = default;
    SerializedDictionary(std::initializer_list<std::pair<TKey, TValue>> entries) {
        // A repeated key takes the later value but keeps its first place: {a,1}, {b,2}, {a,3}
        // iterates as a=3, b=2.
        for (const auto& [k, v] : entries) insert_or_assign(k, v);
    }
    // Copies emptied slots and the free list too, so the slot numbers in the copied index still
    // fit.
    SerializedDictionary(const SerializedDictionary&) = default;
    SerializedDictionary(SerializedDictionary&&) noexcept = default;
    // The const key makes a slot unassignable, which rules out the deque's own copy assignment.
    // Building a full copy and moving it in avoids assigning slots, and a copy that throws leaves
    // this map as it was.
    SerializedDictionary& operator=(const SerializedDictionary& other) {
        if (this != &other) {
            SerializedDictionary copy(other);
            *this = std::move(copy);
        }
        return *this;
    }
    SerializedDictionary& operator=(SerializedDictionary&& other) noexcept {
        _slots = std::move(other._slots);
        _free = std::move(other._free);
        _index = std::move(other._index);
        return *this;
    }

    iterator begin() { return iterator(_slots.begin(), _slots.end()); }
    iterator end() { return iterator(_slots.end(), _slots.end()); }
    const_iterator begin() const { return const_iterator(_slots.begin(), _slots.end()); }
    const_iterator end() const { return const_iterator(_slots.end(), _slots.end()); }

    // Counted from the index because _slots also holds emptied places: after one of three entries
    // is erased, _slots.size() is still 3 but the size is 2.
    size_type size() const { return _index.size(); }
    bool empty() const { return _index.empty(); }
    void clear() {
        _slots.clear();
        _free.clear();
        _index.clear();
    }

    iterator find(const TKey& key) {
        auto it = _index.find(key);
        return it == _index.end() ? end() : At(it->second);
    }
    const_iterator find(const TKey& key) const {
        auto it = _index.find(key);
        return it == _index.end() ? end() : const_iterator(_slots.begin() + it->second, _slots.end());
    }
    bool contains(const TKey& key) const { return _index.count(key) != 0; }
    size_type count(const TKey& key) const { return _index.count(key); }
    bool ContainsKey(const TKey& key) const { return contains(key); }
    /// Copies the value of `key` into `value`; false (value untouched) when absent.
    bool TryGetValue(const TKey& key, TValue& value) const {
        auto it = find(key);
        if (it == end()) return false;
        value = it->second;
        return true;
    }

    TValue& at(const TKey& key) {
        auto it = _index.find(key);
        if (it == _index.end()) throw std::out_of_range("The given key was not present in the dictionary.");
        return _slots[it->second]->second;
    }
    // The non-const at changes nothing, so the cast merely shares its lookup and its exception.
    const TValue& at(const TKey& key) const { return const_cast<SerializedDictionary*>(this)->at(key); }
    // An absent key is inserted with a value made from no arguments (0 for an int), so even a read
    // can grow the map. Use find or at to look without inserting.
    TValue& operator[](const TKey& key) { return try_emplace(key).first->second; }

    // When the key exists, this returns before `args` are used, so an rvalue argument has not been
    // moved from. insert_or_assign depends on that.
    template <class... Args>
    std::pair<iterator, bool> try_emplace(const TKey& key, Args&&... args) {
        auto it = _index.find(key);
        if (it != _index.end()) return {At(it->second), false};
        size_t slot = TakeSlot();
        // Builds the pair inside its slot, so the value needs no copy or move of its own.
        _slots[slot].emplace(std::piecewise_construct, std::forward_as_tuple(key),
                             std::forward_as_tuple(std::forward<Args>(args)...));
        _index.emplace(key, slot);
        return {At(slot), true};
    }
    std::pair<iterator, bool> emplace(const TKey& key, TValue value) { return try_emplace(key, std::move(value)); }
    std::pair<iterator, bool> insert(const value_type& entry) { return try_emplace(entry.first, entry.second); }
    template <class V>
    std::pair<iterator, bool> insert_or_assign(const TKey& key, V&& value) {
        auto result = try_emplace(key, std::forward<V>(value));
        // Forwarding a second time is sound only because a failed try_emplace left `value`
        // unconsumed.
        if (!result.second) result.first->second = std::forward<V>(value);
        return result;
    }

    size_type erase(const TKey& key) {
        auto it = _index.find(key);
        if (it == _index.end()) return 0;
        size_t slot = it->second;
        _index.erase(it);
        // The slot is emptied but stays in the deque; removing it would shift the slot numbers
        // held in the index.
        _slots[slot].reset();
        _free.push_back(slot);
        return 1;
    }
    iterator erase(const_iterator pos) {
        size_t slot = static_cast<size_t>(pos._it - _slots.cbegin());
        // The key passed here lives in the slot being emptied. The called erase uses it for the
        // lookup alone, before the reset.
        erase(_slots[slot]->first);
        // The iterator is built on the emptied slot and skips forward at once, giving the next
        // entry or end().
        return iterator(_slots.begin() + static_cast<std::ptrdiff_t>(slot), _slots.end());
    }

    /// {"keyData":[keys...],"valueData":[values...]} in iteration order.
    void WriteJson(Json& j) const {
        Json keys = Json::array(), values = Json::array();
        // Both lists grow by one element per entry, which keeps keys and values aligned. Emptied
        // slots are not written, so a map read back has no gaps.
        for (const auto& [key, value] : *this) {
            JsonIO::Write(keys.emplace_back(), key);
            JsonIO::Write(values.emplace_back(), value);
        }
        j = Json::object();
        JsonIO::AddMember(j, "keyData") = std::move(keys);
        JsonIO::AddMember(j, "valueData") = std::move(values);
    }
    /// Empties the map, then sets key i to value i while both lists have an element i.
    void ReadJson(const Json& j) {
        if (!j.is_object()) JsonIO::Mismatch("an object", j);
        // Filled aside and moved in last, so an element that fails to read leaves the current
        // contents alone. If either list is missing or null, the map ends up empty.
        SerializedDictionary read;
        auto keys = j.find("keyData"), values = j.find("valueData");
        if (keys != j.end() && values != j.end() && !keys->is_null() && !values->is_null()) {
            if (!keys->is_array() || !values->is_array()) JsonIO::Mismatch("an array", *keys);
            size_t n = std::min(keys->size(), values->size());
            for (size_t i = 0; i < n; ++i) {
                // Fresh objects for each pair, so a member that a read leaves untouched can't
                // carry over from the previous pair.
                TKey key{};
                TValue value{};
                JsonIO::Read((*keys)[i], key);
                JsonIO::Read((*values)[i], value);
                read.insert_or_assign(key, std::move(value));
            }
        }
        *this = std::move(read);
    }

protected:
    // `slot` must be filled; on an emptied one the iterator would slide to a later entry.
    iterator At(size_t slot) {
        return iterator(_slots.begin() + static_cast<std::ptrdiff_t>(slot), _slots.end());
    }

private:
    // The caller must fill the returned slot and index it. With a, b, c in slots 0, 1, 2, erasing
    // a then b leaves the free list [0, 1]; inserting d takes slot 1 and e takes slot 0, so
    // iteration gives e, d, c.
    size_t TakeSlot() {
        if (!_free.empty()) {
            size_t slot = _free.back();
            _free.pop_back();
            return slot;
        }
        _slots.emplace_back();
        return _slots.size() - 1;
    }

    // A deque because appending leaves references to existing elements valid, which a vector would
    // not.
    std::deque<Slot> _slots;
    std::vector<size_t> _free;  // freed slots, most recent last
    // Holds its own copy of each key; the slot's key is const, so the two can't drift apart.
    std::unordered_map<TKey, size_t, Hash, KeyEqual> _index;
};

// Tests for the marker alias, which derived classes inherit, so they match as well as the template
// itself.
template <class T>
concept SerializedDictionaryType = requires { typename T::is_serialized_dictionary; };

} // namespace Nimbrel::Utilities

// Derived map classes are stored through their dictionary form, not as JSON objects of pairs.
template <class T>
struct nlohmann::adl_serializer<T, std::enable_if_t<Nimbrel::Utilities::SerializedDictionaryType<T>>> {
    static void to_json(Nimbrel::Utilities::Json& j, const T& value) { value.WriteJson(j); }
    static void from_json(const Nimbrel::Utilities::Json& j, T& value) { value.ReadJson(j); }
};
