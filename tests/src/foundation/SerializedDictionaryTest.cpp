/*
 * These tests cover a dictionary that is stored as two parallel JSON lists, where the key and
 * value at the same position form a pair. They check how mismatched or malformed lists are read,
 * in which order entries are visited, and that a copy is independent of its source. A second
 * variant stores each key and value as JSON text of its own, which changes how a bad entry is
 * handled.
 */
#include "foundation/utilities/JsonableSerializedDictionary.h"
#include "foundation/utilities/Json.h"
#include "foundation/utilities/SerializedDictionary.h"

#include "LogFixture.h"
#include "TestRecords.h"

namespace foundation_tests {
namespace {

using namespace Nimbrel::Utilities;

class SerializedDictionaryTest : public LoggedTest {};

TEST_F(SerializedDictionaryTest, WritesKeysAndValuesAsParallelLists) {
    IntBoolMap map;
    map[1] = true;
    map[2] = false;
    EXPECT_EQ(Utils::SerializeToJson(map), R"({"keyData":[1,2],"valueData":[true,false]})");
    EXPECT_EQ(Utils::SerializeToJson(IntBoolMap()), R"({"keyData":[],"valueData":[]})");
}

TEST_F(SerializedDictionaryTest, ReadingSetsPairsInOrder) {
    struct Case {
        const char* json;
        std::vector<std::pair<int, int>> entries;
    };
    // Pairs are set one after another, so with keys 1,1 the later value 20 replaces 10. When the
    // lists differ in length, reading stops at the shorter: three keys and two values give two
    // pairs.
    const Case cases[] = {
        {R"({"keyData":[1,1],"valueData":[10,20]})", {{1, 20}}},
        {R"({"keyData":[1,2,3],"valueData":[10,20]})", {{1, 10}, {2, 20}}},
        {R"({"keyData":[1],"valueData":[10,20]})", {{1, 10}}},
        {R"({"keyData":[],"valueData":[]})", {}},
        {R"({})", {}},
    };
    for (const auto& c : cases) {
        // The entry 7 appears in no row, so each result also proves that old contents are dropped,
        // even when both lists are absent.
        SerializedDictionary<int, int> map{{7, 70}};
        ASSERT_TRUE(Utils::TryDeserializeFromJson(c.json, map)) << c.json;
        std::vector<std::pair<int, int>> got(map.begin(), map.end());
        EXPECT_EQ(got, c.entries) << c.json;
    }
    EXPECT_EQ(Warnings(), 0u);
}

TEST_F(SerializedDictionaryTest, RoundTripKeepsTheTwoArrays) {
    // The keys are deliberately out of order. Sorting them or visiting them in hash order would
    // change the text.
    const std::string json = R"({"keyData":[3,1,2],"valueData":[{"id":"c"},{"id":"a"},{"id":"b"}]})";
    auto map = Utils::DeserializeFromJson<SerializedDictionary<int, Key>>(json);
    EXPECT_EQ(Utils::SerializeToJson(map), json);
}

TEST_F(SerializedDictionaryTest, BadListsGiveTheDefaultWithAWarning) {
    const char* cases[] = {R"({"keyData":{},"valueData":[]})", R"({"keyData":["a"],"valueData":[1]})", "[]"};
    for (const char* json : cases) {
        log.Clear();
        // One entry in the default tells it apart from an empty dictionary, which a failed read
        // might otherwise leave.
        SerializedDictionary<int, int> def{{5, 50}};
        auto got = Utils::DeserializeFromJson(json, def);
        EXPECT_EQ(got.size(), 1u) << json;
        EXPECT_EQ(Warnings(), 1u) << json;
    }
}

TEST_F(SerializedDictionaryTest, IteratesInInsertionOrderAndReusesTheLastFreedPlace) {
    SerializedDictionary<std::string, int> map;
    map["a"] = 1;
    map["b"] = 2;
    map["c"] = 3;
    // With a, b and c in places 0, 1 and 2, the two erasures free 0 and then 1. The new d fills a
    // gap ahead of c, so the walk gives d, c; appending it would have given c, d.
    map.erase("a");
    map.erase("b");
    map["d"] = 4;  // takes b's place
    std::vector<std::string> keys;
    for (auto& [k, v] : map) keys.push_back(k);
    EXPECT_EQ(keys, (std::vector<std::string>{"d", "c"}));
    EXPECT_EQ(map.size(), 2u);
    int value = 0;
    EXPECT_TRUE(map.TryGetValue("c", value));
    EXPECT_EQ(value, 3);
    EXPECT_FALSE(map.TryGetValue("a", value));
    EXPECT_THROW(map.at("a"), std::out_of_range);

    SerializedDictionary<std::string, int> copy;
    // The copy is assigned rather than constructed, and clearing the source afterwards shows that
    // it holds its own entries.
    copy = map;
    map.clear();
    EXPECT_EQ(copy.size(), 2u);
    EXPECT_EQ(copy.at("d"), 4);
}

TEST_F(SerializedDictionaryTest, JsonableVariantStoresEachKeyAndValueAsText) {
    JsonableSerializedDictionary<Key, int, KeyHash> map;
    map[Key{"x"}] = 3;
    std::string json = Utils::SerializeToJson(map);
    EXPECT_EQ(json, R"({"keyData":["{\"id\":\"x\"}"],"valueData":["3"]})");
    auto back = Utils::DeserializeFromJson<JsonableSerializedDictionary<Key, int, KeyHash>>(json);
    EXPECT_EQ(back.at(Key{"x"}), 3);

    // The first key is not valid JSON, so that pair alone is dropped with one warning. The second
    // key must keep its own value 2 and not slide onto 1. In the plain dictionary a bad key
    // rejects everything.
    auto dropped = Utils::DeserializeFromJson<JsonableSerializedDictionary<Key, int, KeyHash>>(
        R"({"keyData":["{bad","{\"id\":\"y\"}"],"valueData":["1","2"]})");
    EXPECT_EQ(dropped.size(), 1u);
    EXPECT_EQ(dropped.at(Key{"y"}), 2);
    EXPECT_EQ(Warnings(), 1u);
}

} // namespace
} // namespace foundation_tests
