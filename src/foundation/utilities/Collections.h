#pragma once
// Array, list and sequence helpers. Random choices draw from the engine's shared generator
// (base::Random), which the game never seeds.
#include "base/Random.h"

#include <algorithm>
#include <cmath>
#include <cstddef>
#include <functional>
#include <iterator>
#include <queue>
#include <type_traits>
#include <unordered_set>
#include <utility>
#include <vector>

namespace Nimbrel::Utilities {

class ArrayExtensions {
public:
    /// `x` followed by every array of `list`, in order.
    template <class T, class... Arrays>
    static std::vector<T> Concat(const std::vector<T>& x, const Arrays&... list) {
        std::vector<T> out;
        out.reserve(x.size() + (size_t{0} + ... + list.size()));
        out.insert(out.end(), x.begin(), x.end());
        (out.insert(out.end(), list.begin(), list.end()), ...);
        return out;
    }
};

namespace Utils {

/// Replaces `arr` by an array of max(size, 0) elements: the first ones copied, the rest T{}.
template <class T>
void ChangeArraySize(std::vector<T>& arr, int size) {
    std::vector<T> resized(static_cast<size_t>(std::max(size, 0)));
    std::copy_n(arr.begin(), std::min(arr.size(), resized.size()), resized.begin());
    arr = std::move(resized);
}

/// Appends `obj` to `arr` (one element longer).
template <class T>
void ArrayAdd(std::vector<T>& arr, T obj) {
    ChangeArraySize(arr, static_cast<int>(arr.size()) + 1);
    arr.back() = std::move(obj);
}

} // namespace Utils

class IEnumerableExtensions {
public:
    /// The position of the first item for which `predicate` is true; -1 when none is.
    template <class Items, class Predicate>
    static int FindIndex(const Items& items, Predicate predicate) {
        int index = 0;
        for (const auto& item : items) {
            if (predicate(item)) return index;
            ++index;
        }
        return -1;
    }

    /// The position of the first item equal to `item`; -1 when absent.
    template <class Items, class T>
    static int IndexOf(const Items& items, const T& item) {
        return FindIndex(items, [&item](const auto& e) { return e == item; });
    }

    /// A queue of the items in order (the first is dequeued first).
    template <class Items>
    static auto ToQueue(const Items& items) {
        std::queue<std::decay_t<decltype(*std::begin(items))>> queue;
        for (const auto& item : items) queue.push(item);
        return queue;
    }

    /// The first item of each key, in the order in which the keys first appear.
    template <class Items, class KeyOf>
    static auto DistinctBy(const Items& items, KeyOf predicate) {
        using Item = std::decay_t<decltype(*std::begin(items))>;
        using Key = std::decay_t<std::invoke_result_t<KeyOf, const Item&>>;
        std::vector<Item> out;
        std::vector<Key> seen;
        for (const auto& item : items) {
            Key key = predicate(item);
            if (std::find(seen.begin(), seen.end(), key) == seen.end()) {
                seen.push_back(std::move(key));
                out.push_back(item);
            }
        }
        return out;
    }
};

class IListExtension {
public:
    /// Fisher-Yates from the end: for i from count-1 down to 1, j = floor(u (i + 1)) limited to i.
    /// Shuffles `list` itself, or a copy when isUnaltered; returns the list worked on.
    template <class T>
    static std::vector<T> Shuffle(std::vector<T>& list, bool isUnaltered = false) {
        if (isUnaltered) {
            std::vector<T> copy = list;
            ShuffleInPlace(copy);
            return copy;
        }
        ShuffleInPlace(list);
        return list;
    }

    /// Removes the first element for which `predicate` is true, if any.
    template <class T, class Predicate>
    static void Remove(std::vector<T>& list, Predicate predicate) {
        int index = IEnumerableExtensions::FindIndex(list, predicate);
        if (index >= 0) list.erase(list.begin() + index);
    }

    /// Removes every element for which `predicate` is true (tested once each, before anything is
    /// removed); the others keep their order.
    template <class T, class Predicate>
    static void RemoveAll(std::vector<T>& list, Predicate predicate) {
        std::vector<T> matched;
        for (const auto& e : list) {
            if (predicate(e)) matched.push_back(e);
        }
        for (const auto& m : matched) {
            auto it = std::find(list.begin(), list.end(), m);
            if (it != list.end()) list.erase(it);
        }
    }

private:
    template <class T>
    static void ShuffleInPlace(std::vector<T>& list) {
        for (size_t i = list.size(); i-- > 1;) {
            float u = base::Random::value();
            size_t j = std::min(static_cast<size_t>(std::floor(u * static_cast<float>(i + 1))), i);
            T a = list[i], b = list[j];
            list[i] = std::move(b);
            list[j] = std::move(a);
        }
    }
};

class ICollectionExtensions {
public:
    /// A random item, each weighted by `weightSelector` (integer or float weights, zero or more): r is
    /// drawn in [0, total) (floats: [0, total]) and the first item whose running sum is >= r wins, so
    /// r = 0 picks the first item whatever its weight. nullptr for an empty collection or when nothing
    /// matches (negative weights).
    template <class Collection, class Weight>
    static auto RandomElementByWeight(Collection& sequence, Weight weightSelector) -> decltype(&*std::begin(sequence)) {
        using W = std::decay_t<std::invoke_result_t<Weight, decltype(*std::begin(sequence))>>;
        W total{};
        for (const auto& item : sequence) total += weightSelector(item);
        W r{};
        if constexpr (std::is_floating_point_v<W>) {
            r = static_cast<W>(base::Random::Range(0.0f, static_cast<float>(total)));
        } else {
            r = total > 0 ? static_cast<W>(base::Random::Range(0, static_cast<int32_t>(total))) : W{0};
        }
        W running{};
        for (auto& item : sequence) {
            running += weightSelector(item);
            if (running >= r) return &item;
        }
        return nullptr;
    }
};

} // namespace Nimbrel::Utilities
