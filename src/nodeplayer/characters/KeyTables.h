#pragma once
// Keeping a character's keyed tables in step with its key lists (template validation).
#include <algorithm>
#include <vector>

namespace Talewind::Game::Characters {

/// True when `list` holds an entry equal to `key`.
template <class T>
bool Contains(const std::vector<T>& list, const T& key) {
    return std::find(list.begin(), list.end(), key) != list.end();
}

/// Drops the entries whose key is not listed and adds a new value for each listed key without one.
template <class Map, class K>
void MatchKeys(Map& map, const std::vector<K>& keys) {
    std::vector<K> gone;
    for (const auto& [key, value] : map) {
        if (!Contains(keys, key)) gone.push_back(key);
    }
    for (const auto& key : gone) map.erase(key);
    for (const auto& key : keys) {
        if (map.find(key) == map.end()) map[key];
    }
}

} // namespace Talewind::Game::Characters
