/*
 * Routes typed reads and writes of story values to chapter stores that follow two different rules.
 * Bool and text writes replace the chapter's entry, and reads fall back to the nearest earlier
 * one; int and float writes leave amounts that reads add up. The counters for characteristics and
 * sympathies apply the summing rule under id keys. Clearing a chapter therefore uncovers an
 * earlier value in the first case and subtracts that chapter's share in the second.
 */
#pragma once
// The value parts of a node book's save: story variables (bool and text as snapshots, int and float as
// deltas), characteristics and sympathies (int deltas keyed by their id keys).
#include "content/saves/ChapterVariables.h"
#include "content/saves/Keys.h"

#include <string>

namespace Talewind::Game {

using VariablesStringBool = SnapshotVariables<std::string, bool>;
using VariablesStringString = SnapshotVariables<std::string, std::string>;
using VariablesStringInt = DeltaVariables<std::string, int32_t>;
using VariablesStringFloat = DeltaVariables<std::string, float>;
using VariablesCharacteristicItemInt = DeltaVariables<Characteristics::Characteristic::Item, int32_t>;
using VariablesSympathyItemInt = DeltaVariables<Sympathies::Sympathy::Item, int32_t>;
using IntValue = DeltaValue<int32_t>;
using FloatValue = DeltaValue<float>;

// Each value type has its own store, so the same name can hold a bool and an int at once without
// either affecting the other.
class SaveBookVariables {
public:
    VariablesStringBool boolVariables;
    VariablesStringInt intVariables;
    VariablesStringFloat floatVariables;
    VariablesStringString stringVariables;

    bool GetBool(const std::string& name, int32_t chapterIndex, bool def) const {
        // After the chapter's entry is cleared, this gives an earlier chapter's value, or `def`
        // when none is left.
        return boolVariables.Get(name, chapterIndex, def);
    }
    void SetBool(const std::string& name, int32_t chapterIndex, bool value) { boolVariables.Set(name, chapterIndex, value); }
    void ClearBool(int32_t chapterIndex) { boolVariables.Clear(chapterIndex); }

    int32_t GetInt(const std::string& name, int32_t chapterIndex, int32_t def) const {
        // A variable whose amounts were all cleared still exists and reads as 0, not `def`.
        return intVariables.Get(name, chapterIndex, def);
    }
    void AddInt(const std::string& name, int32_t chapterIndex, int32_t value) { intVariables.Add(name, chapterIndex, value); }
    // With amounts 5 at chapter 0, 3 at 1 and 2 at 2, setting chapter 1 to 10 drops the 3 and
    // stores 10 - 5 = 5; chapter 2 then reads 12 instead of 10.
    void SetInt(const std::string& name, int32_t chapterIndex, int32_t value) { intVariables.Set(name, chapterIndex, value); }
    void ClearInt(int32_t chapterIndex) { intVariables.Clear(chapterIndex); }

    float GetFloat(const std::string& name, int32_t chapterIndex, float def) const {
        return floatVariables.Get(name, chapterIndex, def);
    }
    void AddFloat(const std::string& name, int32_t chapterIndex, float value) { floatVariables.Add(name, chapterIndex, value); }
    // The stored amount is a float difference from the earlier sum, so the value read back can
    // differ from `value` by rounding.
    void SetFloat(const std::string& name, int32_t chapterIndex, float value) { floatVariables.Set(name, chapterIndex, value); }
    void ClearFloat(int32_t chapterIndex) { floatVariables.Clear(chapterIndex); }

    std::string GetString(const std::string& name, int32_t chapterIndex, std::string def) const {
        return stringVariables.Get(name, chapterIndex, std::move(def));
    }
    void SetString(const std::string& name, int32_t chapterIndex, std::string value) {
        stringVariables.Set(name, chapterIndex, std::move(value));
    }
    void ClearString(int32_t chapterIndex) { stringVariables.Clear(chapterIndex); }

    /// The four clears: bool, int, float, text.
    void Clear(int32_t chapterIndex) {
        // The four stores are independent, so the order of these calls does not affect the result.
        ClearBool(chapterIndex);
        ClearInt(chapterIndex);
        ClearFloat(chapterIndex);
        ClearString(chapterIndex);
    }

    NIMBREL_RECORD(SaveBookVariables, boolVariables, intVariables, floatVariables, stringVariables)
};

/// Int deltas under an id key: characteristics and sympathies.
template <class TKey>
class SaveBookCounters {
public:
    DeltaVariables<TKey, int32_t> intVariables;

    int32_t Get(const TKey& key, int32_t chapterIndex, int32_t def) const { return intVariables.Get(key, chapterIndex, def); }
    // Adding 2 at chapter 0 and -3 at chapter 1 reads as 2 at chapter 0 and -1 from chapter 1 on;
    // nothing clamps the sum at zero.
    void Add(const TKey& key, int32_t chapterIndex, int32_t value) { intVariables.Add(key, chapterIndex, value); }
    void Set(const TKey& key, int32_t chapterIndex, int32_t value) { intVariables.Set(key, chapterIndex, value); }
    void Clear(int32_t chapterIndex) { intVariables.Clear(chapterIndex); }

    static constexpr auto Fields() {
        return std::make_tuple(Nimbrel::Utilities::Field("intVariables", &SaveBookCounters::intVariables));
    }
};

using SaveBookCharacteristics = SaveBookCounters<Characteristics::Characteristic::Item>;
using SaveBookSympathies = SaveBookCounters<Sympathies::Sympathy::Item>;

} // namespace Talewind::Game
