#pragma once
// A map that keeps its entries in the order they were added (or read), for records whose stored form
// lists map members in entry order. Lookups walk the entries; the maps of a record are small.
#include <algorithm>
#include <utility>
#include <vector>

namespace Quorvane::Talewind {

template <class K, class V>
class EntryMap {
public:
    using Entry = std::pair<K, V>;
    using iterator = typename std::vector<Entry>::iterator;
    using const_iterator = typename std::vector<Entry>::const_iterator;

    EntryMap() = default;
    EntryMap(std::initializer_list<Entry> entries) {
        for (const auto& [key, value] : entries) (*this)[key] = value;
    }

    /// The value of `key`; an absent key is appended with a default value.
    V& operator[](const K& key) {
        auto it = find(key);
        if (it != end()) return it->second;
        return _entries.emplace_back(key, V{}).second;
    }
    iterator find(const K& key) {
        return std::find_if(_entries.begin(), _entries.end(), [&](const Entry& e) { return e.first == key; });
    }
    const_iterator find(const K& key) const {
        return std::find_if(_entries.begin(), _entries.end(), [&](const Entry& e) { return e.first == key; });
    }
    bool contains(const K& key) const { return find(key) != end(); }
    /// Removes the entry of `key`; the others keep their order. Returns the number removed (0 or 1).
    size_t erase(const K& key) {
        auto it = find(key);
        if (it == end()) return 0;
        _entries.erase(it);
        return 1;
    }
    /// Appends without looking for the key: for readers that already know it is new.
    V& Append(K key, V value) { return _entries.emplace_back(std::move(key), std::move(value)).second; }

    iterator begin() { return _entries.begin(); }
    iterator end() { return _entries.end(); }
    const_iterator begin() const { return _entries.begin(); }
    const_iterator end() const { return _entries.end(); }
    size_t size() const { return _entries.size(); }
    bool empty() const { return _entries.empty(); }
    void clear() { _entries.clear(); }
    void reserve(size_t n) { _entries.reserve(n); }

    bool operator==(const EntryMap&) const = default;

private:
    std::vector<Entry> _entries;
};

} // namespace Quorvane::Talewind
