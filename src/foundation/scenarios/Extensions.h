#pragma once
// Small extension helpers of the scenario kit: numbers, vectors, collections, weighted picks, JSON.
#include "base/Random.h"
#include "engine/Debug.h"
#include "engine/Math.h"
#include "foundation/utilities/Json.h"
#include "rx/ReactiveCollection.h"

#include <algorithm>
#include <cmath>
#include <functional>
#include <list>
#include <numeric>
#include <queue>
#include <string>
#include <vector>

namespace Harrowby_::Fizzick {

/// An item of a weighted pick; Weight is its relative weight.
class IWeighted {
public:
    virtual ~IWeighted() = default;
    virtual int Weight() const = 0;
};

} // namespace Harrowby_::Fizzick

namespace Harrowby_::Fizzick::Extensions {

inline constexpr const char* kEmptyRandomWarning = "Trying to get random from empty collection!";

struct BoolExtension {
    /// True when the probability (clamped to [0, 1]) is at least a uniform float of [0, 1].
    static bool RandomBool(float probability) {
        return std::clamp(probability, 0.0f, 1.0f) >= base::Random::Range(0.0f, 1.0f);
    }
};

struct IntExtension {
    static void Every(int count, const std::function<void(int)>& action) {
        for (int i = 0; i < count; ++i) action(i);
    }
    /// Uniform integer of [0, max], max included.
    static int RandomInRange(int max) { return base::Random::Range(0, max + 1); }
};

struct Vector2Extension {
    static float RandomInRange(engine::Vector2 range) { return base::Random::Range(range.x, range.y); }
    static bool ApproxEq(engine::Vector2 a, engine::Vector2 b, float sigma) {
        return std::fabs(a.x - b.x) <= sigma && std::fabs(a.y - b.y) <= sigma;
    }
};

struct Vector3Extension {
    static bool ApproxEq(engine::Vector3 a, engine::Vector3 b, float sigma) {
        return std::fabs(a.x - b.x) <= sigma && std::fabs(a.y - b.y) <= sigma && std::fabs(a.z - b.z) <= sigma;
    }
    static engine::Vector2 GetXZ(engine::Vector3 v) { return {v.x, v.z}; }
    static engine::Vector3 GetX0Z(engine::Vector3 v) { return {v.x, 0, v.z}; }
    static engine::Vector3 GetXY0(engine::Vector3 v) { return {v.x, v.y, 0}; }
};

struct IListExtension {
    /// The count is read again before every call, so the action may grow or shrink the list.
    template <class T, class F>
    static void For(std::vector<T>& list, F action) {
        for (size_t i = 0; i < list.size(); ++i) action(list[i], static_cast<int>(i));
    }
    template <class T, class F>
    static void ForEach(std::vector<T>& list, F action) {
        for (size_t i = 0; i < list.size(); ++i) action(list[i]);
    }
    /// The list must not be empty.
    template <class T>
    static T RandomElement(const std::vector<T>& list) {
        return list[static_cast<size_t>(base::Random::Range(0, static_cast<int32_t>(list.size())))];
    }
    /// Empty list: a warning and the empty value.
    template <class T>
    static T GetRandomAndRemove(std::vector<T>& list) {
        if (list.empty()) {
            engine::Debug::LogWarning(kEmptyRandomWarning);
            return T{};
        }
        auto index = static_cast<size_t>(base::Random::Range(0, static_cast<int32_t>(list.size())));
        T item = std::move(list[index]);
        list.erase(list.begin() + static_cast<std::ptrdiff_t>(index));
        return item;
    }
    template <class T>
    static const T& GetFirst(const std::vector<T>& list) { return list.front(); }
    template <class T>
    static const T& GetLast(const std::vector<T>& list) { return list.back(); }
};

struct ILinkedListExtension {
    template <class T, class F>
    static void ForEach(const std::list<T>& list, F action) {
        for (const T& v : list) action(v);
    }
    template <class T>
    static T RandomElement(const std::list<T>& list) {
        if (list.empty()) {
            engine::Debug::LogWarning(kEmptyRandomWarning);
            return T{};
        }
        auto it = list.begin();
        std::advance(it, base::Random::Range(0, static_cast<int32_t>(list.size())));
        return *it;
    }
    /// Removes the first node equal to the picked value.
    template <class T>
    static T GetRandomAndRemove(std::list<T>& list) {
        if (list.empty()) {
            engine::Debug::LogWarning(kEmptyRandomWarning);
            return T{};
        }
        T value = RandomElement(list);
        list.erase(std::find(list.begin(), list.end(), value));
        return value;
    }
};

struct QueueExtension {
    /// Front to back; the queue is not changed.
    template <class T, class F>
    static void ForEach(const std::queue<T>& queue, F action) {
        std::queue<T> copy = queue;
        for (; !copy.empty(); copy.pop()) action(copy.front());
    }
};

struct ReactiveCollectionExtensions {
    /// Every pair i < j, i rising and j rising for each i; the count is read before every step.
    template <class T, class F>
    static void ForEachPair(const rx::ReactiveCollection<T>& list, F action) {
        for (int i = 0; i < list.Count(); ++i) {
            for (int j = i + 1; j < list.Count(); ++j) action(list[i], list[j]);
        }
    }
};

struct WeightExtension {
    /// Picks an item with probability weight / total; the total must be positive.
    template <class Ptr>
    static Ptr GetRandomWeight(const std::vector<Ptr>& items) {
        int total = 0;
        for (const Ptr& item : items) total += item->Weight();
        int r = base::Random::Range(0, total);
        for (const Ptr& item : items) {
            r -= item->Weight();
            if (r < 0) return item;
        }
        return Ptr{};
    }
};

struct ObjectExtension {
    /// Compact JSON of a record that the JSON layer can write.
    template <class T>
    static std::string ToJson(const T& something) {
        return Nimbrel::Utilities::Utils::SerializeToJson(something);
    }
};

} // namespace Harrowby_::Fizzick::Extensions
