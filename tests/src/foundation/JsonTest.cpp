/*
 * These tests turn records into JSON text and read them back, through Utils and through
 * SafeDeserialize. The fixture captures the log, so a test can check both the value returned and
 * how many warnings or errors the call left behind. The two readers report trouble differently:
 * Utils falls back to a default with a warning, while SafeDeserialize logs an error. Expected
 * texts are compared character by character, so member order and number format are part of what is
 * checked.
 */
#include "foundation/utilities/Json.h"
#include "foundation/utilities/SafeDeserialize.h"

#include "LogFixture.h"
#include "TestRecords.h"

#include <nlohmann/json.hpp>

namespace foundation_tests {
namespace {

using namespace Nimbrel::Utilities;
using Quorvane::Talewind::Utils::SafeDeserialize;

class JsonTest : public LoggedTest {};

TEST_F(JsonTest, WritesFieldsInTableOrderAndReadsThemBack) {
    // Members left unset here, such as text and tint, must show up in the output with their
    // defaults.
    Sample s;
    s.count = -3;
    s.ratio = 0.1f;
    s.flag = true;
    s.mood = Mood::Angry;
    s.numbers = {1, 2};
    s.position = {1, 2.5f, -3};
    s.first = std::make_shared<Key>(Key{"k1"});
    std::string json = Utils::SerializeToJson(s);
    // The float 0.1f has to come out as 0.1, not as the longer digits it gets when widened to
    // double. Whole floats keep a decimal point (1.0), the enum is written as its number and an
    // empty pointer becomes null.
    EXPECT_EQ(json, R"({"count":-3,"ratio":0.1,"flag":true,"text":"default","mood":5,"numbers":[1,2],)"
                    R"("position":{"x":1.0,"y":2.5,"z":-3.0},"tint":{"r":0.0,"g":0.0,"b":0.0,"a":1.0},)"
                    R"("first":{"id":"k1"},"second":null,"when":{"valueData":"001-01-01 00:00:00"}})");
    EXPECT_EQ(json.find("notStored"), std::string::npos);

    Sample back = Utils::DeserializeFromJson<Sample>(json);
    EXPECT_EQ(back.count, -3);
    EXPECT_FLOAT_EQ(back.ratio, 0.1f);
    EXPECT_EQ(back.mood, Mood::Angry);
    EXPECT_EQ(back.numbers, (std::vector<int>{1, 2}));
    EXPECT_EQ(back.position, (engine::Vector3{1, 2.5f, -3}));
    ASSERT_TRUE(back.first);
    EXPECT_EQ(back.first->id, "k1");
    EXPECT_FALSE(back.second);
    EXPECT_EQ(Warnings(), 0u);
}

// Naming Key as the base puts its id into the text ahead of level, and reading fills both.
struct Hero : Key {
    int level = 1;
    NIMBREL_RECORD_WITH_BASE(Hero, Key, level)
};

TEST_F(JsonTest, DerivedRecordsCarryTheirBaseFields) {
    Hero h;
    h.id = "h";
    h.level = 4;
    EXPECT_EQ(Utils::SerializeToJson(h), R"({"id":"h","level":4})");
    Hero back = Utils::DeserializeFromJson<Hero>(R"({"id":"x","level":9})");
    EXPECT_EQ(back.id, "x");
    EXPECT_EQ(back.level, 9);
}

TEST_F(JsonTest, PrettyPrintIndentsAndNoObjectGivesEmptyText) {
    Key k{"a"};
    EXPECT_EQ(Utils::SerializeToJson(k, true), "{\n    \"id\": \"a\"\n}");
    // The cast gives the argument a pointer type. At the top level a missing object yields empty
    // text with nothing logged, whereas an empty pointer inside a record is written as null.
    EXPECT_EQ(Utils::SerializeToJson(static_cast<const Key*>(nullptr)), "");
    EXPECT_EQ(Utils::SerializeToJson(std::shared_ptr<Key>()), "");
    EXPECT_TRUE(log.entries().empty());
}

TEST_F(JsonTest, MissingAndNullMembersKeepTheirDefaults) {
    // One text covers four rules: 2.0 is accepted for an int because it has no fraction, null
    // leaves text alone, an unknown member is ignored, and the absent ratio stays at 0.5.
    Sample s = Utils::DeserializeFromJson<Sample>(R"({"count":2.0,"text":null,"unknown":[1,2,3]})");
    EXPECT_EQ(s.count, 2) << "a whole number written with a decimal point";
    EXPECT_EQ(s.text, "default");
    EXPECT_FLOAT_EQ(s.ratio, 0.5f);
    EXPECT_EQ(Warnings(), 0u);
}

struct BadInput {
    const char* name;
    const char* json;
    size_t warnings;
};

TEST_F(JsonTest, BadInputGivesTheDefaultAndAtMostOneWarning) {
    // Some rows sit just past a limit: 4294967296 is 2^32, which would become 0 if cut to 32 bits,
    // and 2147483648.0 is one more than the largest 32-bit int. The byte 0xFF cannot occur in
    // UTF-8.
    const BadInput cases[] = {
        {"empty", "", 0},
        {"malformed", "{\"count\":", 1},
        {"trailing garbage", "{} x", 1},
        {"not an object", "[1,2]", 1},
        {"literal null", "null", 1},
        {"wrong kind", R"({"count":"seven"})", 1},
        {"out of range", R"({"count":1e300})", 1},
        {"too big for int", R"({"count":4294967296})", 1},
        {"fraction into int", R"({"count":2.5})", 1},
        {"whole float past int", R"({"count":2147483648.0})", 1},
        {"too big for float", R"({"count":3,"ratio":1e300})", 1},
        {"negative into list of int", R"({"numbers":[1,"x"]})", 1},
        {"invalid utf-8", "{\"text\":\"\xff\"}", 1},
    };
    for (const auto& c : cases) {
        // The log gathers entries for the whole test, so each row must start from an empty one.
        log.Clear();
        Sample def;
        // No row contains 99, so getting it back proves that the caller's default was returned
        // whole. In the "too big for float" row count 3 is readable, yet it must not leak into the
        // result.
        def.count = 99;
        Sample got = Utils::DeserializeFromJson<Sample>(c.json, def);
        EXPECT_EQ(got.count, 99) << c.name;
        EXPECT_EQ(Warnings(), c.warnings) << c.name;
        Sample out;
        // On failure the output object is overwritten: count ends at 7, not at the 5 set here.
        out.count = 5;
        EXPECT_FALSE(Utils::TryDeserializeFromJson(c.json, out)) << c.name;
        EXPECT_EQ(out.count, 7) << c.name << ": result is reset";
    }
}

TEST_F(JsonTest, SharedObjectReadsNullAsNoObject) {
    std::shared_ptr<Key> k;
    // For a pointer, null reads as "no object" and returns false without a warning. The same text
    // read into a Sample by value counts as bad input and warns.
    EXPECT_FALSE(Utils::TryDeserializeFromJson("null", k));
    EXPECT_FALSE(k);
    EXPECT_TRUE(Utils::TryDeserializeFromJson(R"({"id":"x"})", k));
    EXPECT_EQ(k->id, "x");
    EXPECT_EQ(Warnings(), 0u);
}

TEST_F(JsonTest, SerializedDateTimeUsesTheDatePatternBothWays) {
    SerializedDateTime d(base::DateTime(2024, 3, 5, 7, 8, 9));
    std::string json = Utils::SerializeToJson(d);
    EXPECT_EQ(json, R"({"valueData":"2024-03-05 07:08:09"})");
    EXPECT_EQ(d.ValueData(), "2024-03-05 07:08:09");
    EXPECT_EQ(Utils::DeserializeFromJson<SerializedDateTime>(json).value, base::DateTime(2024, 3, 5, 7, 8, 9));

    // None of these holds a usable date, yet reading succeeds for all four, even for the number 5
    // where text is expected.
    const char* noDates[] = {R"({"valueData":"soon"})", R"({"valueData":""})", R"({})", R"({"valueData":5})"};
    for (const char* text : noDates) {
        // Starting from 2020 shows that the reader replaces the old value with MinValue instead of
        // keeping it.
        SerializedDateTime read(base::DateTime(2020, 1, 1));
        ASSERT_TRUE(Utils::TryDeserializeFromJson(text, read)) << text;
        EXPECT_EQ(read.value, base::DateTime::MinValue) << text;
    }
    EXPECT_EQ(Utils::SerializeToJson(SerializedDateTime()), R"({"valueData":"001-01-01 00:00:00"})");
}

TEST_F(JsonTest, SafeDeserializeLogsErrorsAndNeverYieldsNothing) {
    Key k{"keep"};
    EXPECT_FALSE(SafeDeserialize::TryDeserialize("null", k));
    EXPECT_FALSE(SafeDeserialize::TryDeserialize("  ", k));
    EXPECT_TRUE(log.entries().empty());

    // Broken text still yields a usable, default-made Key plus one error, while the literal null
    // below yields an empty pointer and no further error.
    auto made = SafeDeserialize::DeserializeData<std::shared_ptr<Key>>("{broken");
    ASSERT_TRUE(made);
    EXPECT_EQ(made->id, "");
    EXPECT_EQ(Errors(), 1u);
    EXPECT_FALSE(SafeDeserialize::DeserializeData<std::shared_ptr<Key>>("null"));

    EXPECT_TRUE(SafeDeserialize::TryDeserialize(R"({"id":"b"})", k));
    EXPECT_EQ(k.id, "b");
    EXPECT_EQ(Errors(), 1u);
}

} // namespace
} // namespace foundation_tests
