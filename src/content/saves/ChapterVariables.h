#pragma once
// Per-chapter stores of named values. Chapter indices are 0-based.
//
// Snapshot store: at most one value per chapter; the value in force at chapter c is the one stored at
// the highest index from c down to 0 (FIRST_CHAPTER_INDEX); none gives the caller's default.
// Delta store: a list of {chapterIndex, value} amounts per variable, in insertion order; the value at c
// is the sum of the amounts of the chapters not above c (0, not the default, once the variable exists).
// JSON: {"variables":{"keyData":[keys],"valueData":[per-variable values]}}.
#include "foundation/utilities/Record.h"
#include "foundation/utilities/SerializedDictionary.h"

#include <cstdint>
#include <optional>
#include <vector>

namespace Talewind::Game {

/// The chapter values of one variable: the entry of the highest chapter not above c.
template <class TValue>
class ChapterValues : public Nimbrel::Utilities::SerializedDictionary<int32_t, TValue> {
public:
    /// The stored entry in force at `chapterIndex`; nullptr when none (or the index is negative).
    const TValue* InForce(int32_t chapterIndex) const {
        const TValue* best = nullptr;
        int32_t bestIndex = -1;
        for (const auto& [index, value] : *this) {
            if (index >= 0 && index <= chapterIndex && index > bestIndex) {
                bestIndex = index;
                best = &value;
            }
        }
        return best;
    }
    TValue* InForce(int32_t chapterIndex) {
        return const_cast<TValue*>(static_cast<const ChapterValues*>(this)->InForce(chapterIndex));
    }
};

template <class TKey, class TValue>
class SnapshotVariables {
public:
    static constexpr int32_t FIRST_CHAPTER_INDEX = 0;
    using Values = ChapterValues<TValue>;
    using Variables = Nimbrel::Utilities::SerializedDictionary<TKey, Values>;

    Variables variables;

    TValue Get(const TKey& name, int32_t chapterIndex, TValue def) const {
        auto it = variables.find(name);
        if (it == variables.end()) return def;
        const TValue* value = it->second.InForce(chapterIndex);
        return value ? *value : def;
    }
    /// Stores `value` at exactly `chapterIndex`, creating the variable when missing.
    void Set(const TKey& name, int32_t chapterIndex, TValue value) {
        variables[name].insert_or_assign(chapterIndex, std::move(value));
    }
    /// Removes every variable's entry at `chapterIndex`; the variables stay.
    void Clear(int32_t chapterIndex) {
        for (auto& [name, values] : variables) values.erase(chapterIndex);
    }

    static constexpr auto Fields() {
        return std::make_tuple(Nimbrel::Utilities::Field("variables", &SnapshotVariables::variables));
    }
};

/// One amount of a delta store.
template <class TValue>
struct DeltaValue {
    int32_t chapterIndex = 0;
    TValue value{};
    static constexpr auto Fields() {
        return std::make_tuple(Nimbrel::Utilities::Field("chapterIndex", &DeltaValue::chapterIndex),
                               Nimbrel::Utilities::Field("value", &DeltaValue::value));
    }
};

template <class TValue>
struct DeltaValues {
    std::vector<DeltaValue<TValue>> values;
    static constexpr auto Fields() { return std::make_tuple(Nimbrel::Utilities::Field("values", &DeltaValues::values)); }
};

template <class TKey, class TValue>
class DeltaVariables {
public:
    using Values = DeltaValues<TValue>;
    using Variables = Nimbrel::Utilities::SerializedDictionary<TKey, Values>;

    Variables variables;

    /// The sum of the amounts not above `chapterIndex`; `def` only when the variable does not exist.
    /// Int sums wrap at 32 bits; float amounts are summed in double precision.
    TValue Get(const TKey& key, int32_t chapterIndex, TValue def) const {
        auto it = variables.find(key);
        return it == variables.end() ? def : Sum(it->second, chapterIndex);
    }
    /// Appends {chapterIndex, value}; amounts of one chapter are kept apart and all count.
    void Add(const TKey& key, int32_t chapterIndex, TValue value) {
        variables[key].values.push_back({chapterIndex, value});
    }
    /// Replaces the chapter's amounts by one that makes the value at `chapterIndex` equal `value`;
    /// later chapters move by the same difference.
    void Set(const TKey& key, int32_t chapterIndex, TValue value) {
        auto& values = variables[key].values;
        std::erase_if(values, [chapterIndex](const DeltaValue<TValue>& v) { return v.chapterIndex == chapterIndex; });
        TValue current = Sum(variables[key], chapterIndex);
        values.push_back({chapterIndex, Difference(value, current)});
    }
    /// Removes every amount of `chapterIndex`; the variables stay.
    void Clear(int32_t chapterIndex) {
        for (auto& [key, values] : variables) {
            std::erase_if(values.values,
                          [chapterIndex](const DeltaValue<TValue>& v) { return v.chapterIndex == chapterIndex; });
        }
    }

    static constexpr auto Fields() {
        return std::make_tuple(Nimbrel::Utilities::Field("variables", &DeltaVariables::variables));
    }

private:
    static TValue Sum(const Values& values, int32_t chapterIndex) {
        if constexpr (std::is_floating_point_v<TValue>) {
            double total = 0;
            for (const auto& v : values.values) {
                if (v.chapterIndex <= chapterIndex) total += v.value;
            }
            return static_cast<TValue>(total);
        } else {
            uint32_t total = 0;
            for (const auto& v : values.values) {
                if (v.chapterIndex <= chapterIndex) total += static_cast<uint32_t>(v.value);
            }
            return static_cast<TValue>(total);
        }
    }
    static TValue Difference(TValue value, TValue current) {
        if constexpr (std::is_floating_point_v<TValue>) {
            return value - current;
        } else {
            return static_cast<TValue>(static_cast<uint32_t>(value) - static_cast<uint32_t>(current));
        }
    }
};

} // namespace Talewind::Game
