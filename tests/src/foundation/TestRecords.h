/*
 * Supplies the keys, enums, records and dictionary that the utility tests store and serialize,
 * with their members registered by macro or by a hand-written table.
 */
#pragma once
// Small records shared by the utility tests.
#include "foundation/utilities/Enums.h"
#include "foundation/utilities/Record.h"
#include "foundation/utilities/SerializedDateTime.h"
#include "foundation/utilities/SerializedDictionary.h"

#include "engine/Math.h"

#include <memory>
#include <string>
#include <vector>

namespace foundation_tests {

struct Key {
    std::string id;
    bool operator==(const Key&) const = default;
    NIMBREL_RECORD(Key, id)
};

// Hashes the same id that Key compares, so equal keys get equal hashes, as hashed containers
// require.
struct KeyHash {
    size_t operator()(const Key& k) const { return std::hash<std::string>()(k.id); }
};

struct Node {
    std::string name;
    std::shared_ptr<Node> next;
    NIMBREL_RECORD(Node, name, next)
};

enum class Mood : int32_t { Calm = 0, Happy = 2, Angry = 5 };
NIMBREL_ENUM(Mood, Angry, Calm, Happy)

// Members with texts of their own; the lowest value is not zero.
enum class Tone : int32_t { Soft = 1, Loud = 3, Plain = 4 };
// The pointer parameter is unused; its type alone selects this overload for Tone. The table is
// built once, on the first call. Plain gives no text of its own.
inline const Nimbrel::Utilities::EnumTable<Tone>& NimbrelEnumTable(Tone*) {
    static const Nimbrel::Utilities::EnumTable<Tone> table{
        {Tone::Loud, "Loud", "LOUD!"}, {Tone::Soft, "Soft", "soft"}, {Tone::Plain, "Plain"}};
    return table;
}

// Several defaults are not zero or empty, so a test can tell an untouched member from one that was
// read as zero.
struct Sample {
    int count = 7;
    float ratio = 0.5f;
    bool flag = false;
    std::string text = "default";
    Mood mood = Mood::Calm;
    std::vector<int> numbers;
    engine::Vector3 position;
    engine::Color tint;
    std::shared_ptr<Key> first;
    std::shared_ptr<Key> second;
    Nimbrel::Utilities::SerializedDateTime when;
    std::string notStored = "transient";  // left out of the table
    NIMBREL_RECORD(Sample, count, ratio, flag, text, mood, numbers, position, tint, first, second, when)
};

class IntBoolMap : public Nimbrel::Utilities::SerializedDictionary<int, bool> {};

} // namespace foundation_tests
