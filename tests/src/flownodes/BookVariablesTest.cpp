// Story variables through the nodes of one chapter graph over the real game scene: what a chapter
// reads after writes at chapters below, at and above it, the node defaults, a missing game, and the
// getters of the stored book state.
#include "StoryScene.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

namespace {

using namespace flownodes_test;

// Most tests here share one graph of setters, adders and getters whose nodes are not wired
// together. A test picks the chapter by writing "ChapterIndex" to the blackboard, puts a value
// straight into a writer's port and enters it, or reads a getter, so a single graph can act as any
// chapter in any order. Writes land in the working save of book `nb`, and the stored save stays as
// it was. Numbers read back as sums over chapters, texts and flags as the latest value stored. The
// getters of the book state look at the stored saves instead.
std::string Node(const char* id, const char* shortName, const std::string& settings = "{}") {
    return R"({"id": ")" + std::string(id) + R"(", "class": ")" + Class(shortName) + R"(", "settings": )" + settings + "}";
}

/// A setter, an adder and a getter (default given) for every kind, all on the variable "k".
std::string VariableNodes() {
    // The defaults 9, 9.5, "none" and true all differ from the empty value of their type, so a
    // read shows whether it fell back to the default or to zero. One key serves every kind because
    // the kinds are kept apart: a text and a flag can both be called "k". "setEmpty" gets no key
    // on purpose.
    return R"({"nodes": [)" + Node("start", "OnTalewindStartFlowNode") + "," +
           Node("setInt", "SetBookIntVariableFlowNode", R"({"key": "k"})") + "," +
           Node("addInt", "AddBookIntVariableFlowNode", R"({"key": "k"})") + "," +
           Node("getInt", "GetBookIntVariableFlowNode", R"({"key": "k", "defaultValue": 9})") + "," +
           Node("setFloat", "SetBookFloatVariableFlowNode", R"({"key": "k"})") + "," +
           Node("addFloat", "AddBookFloatVariableFlowNode", R"({"key": "k"})") + "," +
           Node("getFloat", "GetBookFloatVariableFlowNode", R"({"key": "k", "defaultValue": 9.5})") + "," +
           Node("setText", "SetBookStringVariableFlowNode", R"({"key": "k"})") + "," +
           Node("getText", "GetBookStringVariableFlowNode", R"({"key": "k", "defaultValue": "none"})") + "," +
           Node("setBool", "SetBookBoolVariableFlowNode", R"({"key": "k"})") + "," +
           Node("getBool", "GetBookBoolVariableFlowNode", R"({"key": "k", "defaultValue": true})") + "," +
           Node("setEmpty", "SetBookIntVariableFlowNode") + "," +
           Node("chapterOf", "GetBookCurrentChapterIndexFlowNode") + "," +
           Node("currentBook", "GetCurrentBookItemIdFlowNode") + "]}";
}

class Variables : public StoryScene {
protected:
    void SetUp() override {
        StoryScene::SetUp();
        Open(0);
        // Kept for At and the helpers built on it, which look their nodes up in this graph.
        graph = Run(VariableNodes(), 0);
    }

    // Sets the chapter for the whole graph, not just for the returned node, so the chapter holds
    // until the next At. Write and ReadAt therefore go through here each time. The check is an
    // EXPECT because gtest's fatal assertions need a function that returns void.
    flow::FlowNode& At(const char* id, int32_t chapter) {
        graph->blackboard().SetValue<int32_t>("ChapterIndex", chapter);
        flow::FlowNode* node = graph->FindNode(id);
        EXPECT_NE(node, nullptr) << id;
        return *node;
    }
    /// Enters the writer `id` at `chapter` with "Value" `value`.
    template <class T>
    void Write(const char* id, int32_t chapter, T value) {
        flow::FlowNode& node = At(id, chapter);
        // The cast succeeds only if T is exactly the port's value type, which is why callers spell
        // it out, as in Write<flow::Text> with a std::string argument.
        auto* port = dynamic_cast<flow::ValueInput<T>*>(node.GetInputPort("Value"));
        ASSERT_NE(port, nullptr) << id;
        // An unconnected input gives its stored value, so this stands in for a connected value
        // node.
        port->storedValue = value;
        // The writer runs to its end inside this call, so the next ReadAt already sees the value.
        dynamic_cast<flow::FlowInput*>(node.GetInputPort("In"))->Invoke(flow::Flow::Fresh());
    }
    template <class T>
    T ReadAt(const char* id, int32_t chapter) {
        return Read<T>(At(id, chapter));
    }

    flow::Graph* graph = nullptr;
};

TEST_F(Variables, IntsSumTheAmountsOfTheChaptersUpToTheReadingOne) {
    // Reads add up the amounts from chapter 0 to the reading one. After add 3 in chapter 0 and set
    // 5 in chapter 2, chapter 1 still reads 3 and chapter 2 reads 5, as if the set had added 2.
    // Two adds of 2 in one chapter give 4, and a set to 1 after them gives 1. A variable that
    // starts in chapter 3 reads 0 in chapter 1, not the default: 9 appears only when nothing was
    // written at all.
    const struct {
        std::vector<std::tuple<const char*, int32_t, int32_t>> writes; // node, chapter, value
        std::vector<std::pair<int32_t, int32_t>> reads;                // chapter, value
    } cases[] = {
        {{{"addInt", 0, 3}, {"setInt", 2, 5}}, {{1, 3}, {2, 5}, {3, 5}}},
        {{{"addInt", 1, 2}, {"addInt", 1, 2}}, {{1, 4}, {0, 0}}},
        {{{"addInt", 1, 2}, {"addInt", 1, 2}, {"setInt", 1, 1}}, {{1, 1}, {5, 1}}},
        {{{"addInt", 3, 4}}, {{1, 0}, {3, 4}}},
        {{}, {{1, 9}}},
    };
    for (const auto& c : cases) {
        // The cases all use the key "k", so amounts left by one case would add to the next.
        Working().Get(nb).variables = {};
        for (const auto& [id, chapter, value] : c.writes) Write<int32_t>(id, chapter, value);
        for (const auto& [chapter, value] : c.reads) {
            EXPECT_EQ(ReadAt<int32_t>("getInt", chapter), value) << "chapter " << chapter << " after " << c.writes.size();
        }
    }
    EXPECT_TRUE(Stored().Get(nb).variables.intVariables.variables.empty()) << "only the working copy changes";
}

TEST_F(Variables, FloatsFollowTheSameRules) {
    Write<float>("addFloat", 0, 0.5f);
    Write<float>("addFloat", 1, 0.25f);
    EXPECT_FLOAT_EQ(ReadAt<float>("getFloat", 1), 0.75f);
    EXPECT_FLOAT_EQ(ReadAt<float>("getFloat", 0), 0.5f);
    // Chapter 0 holds 0.5 and chapter 1 already 0.25, yet the set makes the total exactly 2, and
    // chapter 3 inherits it.
    Write<float>("setFloat", 1, 2.0f);
    EXPECT_FLOAT_EQ(ReadAt<float>("getFloat", 3), 2.0f);
}

TEST_F(Variables, TextsAndBoolsHoldFromTheirChapterUntilALaterOneStoresItsOwn) {
    Write<flow::Text>("setText", 1, std::string("first"));
    Write<flow::Text>("setText", 3, std::string("second"));
    Write<bool>("setBool", 3, false);
    // Unlike the numbers, a text or flag read before its first chapter gives the default, as
    // chapter 0 shows. The flag stored in chapter 3 is false against a default of true, so a
    // stored false is told apart from no value.
    const struct {
        int32_t chapter;
        const char* text;
        bool flag;
    } cases[] = {{0, "none", true}, {1, "first", true}, {2, "first", true}, {3, "second", false}, {7, "second", false}};
    for (const auto& c : cases) {
        EXPECT_EQ(ReadAt<flow::Text>("getText", c.chapter), std::string(c.text)) << c.chapter;
        EXPECT_EQ(ReadAt<bool>("getBool", c.chapter), c.flag) << c.chapter;
    }
}

TEST_F(Variables, AnEmptyKeyIsAVariableNamedEmpty) {
    Write<int32_t>("setEmpty", 2, 6);
    // The last argument is the fallback. It is 0, so the 6 must come from the variable whose name
    // is the empty string.
    EXPECT_EQ(Working().Get(nb).variables.GetInt("", 2, 0), 6);
    EXPECT_EQ(ReadAt<int32_t>("getInt", 2), 9) << "another variable";
}

TEST_F(Variables, WithoutTheGameGettersGiveTheEmptyValueAndWritersStop) {
    ExpectLogged("Game not found");
    graph->blackboard().SetValue<int32_t>("ChapterIndex", 1);
    // The reference is taken while the player is still set and used after the player is cleared,
    // to look at the save directly.
    Talewind::Game::SaveBookVariables& working = Working().Get(nb).variables;
    // With a 4 in the save and a default of 9, the 0 read below can be neither of them.
    working.SetInt("k", 1, 4);
    game->player = nullptr;
    EXPECT_EQ(ReadAt<int32_t>("getInt", 1), 0) << "not the default 9";
    EXPECT_EQ(ReadAt<flow::Text>("getText", 1), std::string());
    EXPECT_EQ(ReadAt<bool>("getBool", 1), false);
    EXPECT_EQ(log.Count(engine::LogType::Error, "GetBookIntVariableFlowNode: Game not found"), 1u);
    EXPECT_EQ(graph->FindNode("getInt")->status(), flow::Status::Error);
    // The attempted 5 differs from the 4 already there, so a write that slipped through would show
    // in the check below.
    Write<int32_t>("setInt", 1, 5);
    EXPECT_EQ(log.Count(engine::LogType::Error, "SetBookIntVariableFlowNode: Game not found"), 1u);
    EXPECT_EQ(graph->FindNode("setInt")->status(), flow::Status::Error);
    EXPECT_EQ(working.GetInt("k", 1, 0), 4) << "nothing written";
    EXPECT_EQ(ReadAt<int32_t>("chapterOf", 1), 0);
    EXPECT_EQ(ReadAt<flow::Text>("currentBook", 1), std::string());
}

TEST_F(Variables, AWriterGoesOnAtOnce) {
    Run(R"({"nodes": [)" + Node("start", "OnTalewindStartFlowNode") + "," +
            Node("set", "SetBookIntVariableFlowNode", R"({"key": "a"})") + "," +
            Node("add", "AddBookIntVariableFlowNode", R"({"key": "a"})") +
            R"(], "connections": [{"from": "start", "output": "Default", "to": "set", "input": "In"},)"
            R"({"from": "set", "output": "Out", "to": "add", "input": "In"}]})",
        2);
    // Checked first because at() throws for a missing key.
    ASSERT_TRUE(Working().Get(nb).variables.intVariables.variables.contains("a"));
    // Amounts are kept one by one, even within one chapter. Neither node is given a "Value", and
    // each still adds its entry.
    EXPECT_EQ(Working().Get(nb).variables.intVariables.variables.at("a").values.size(), 2u)
        << "the set stored its amount and the add after it its own";
}

TEST_F(Variables, BookGettersReadTheStoredSaves) {
    flow::FlowNode& chapterOf = At("chapterOf", 0);
    // Asking for a book without an info changes the stored saves: the read gives chapter 0 and
    // creates the entry on the way.
    dynamic_cast<flow::ValueInput<flow::Text>*>(chapterOf.GetInputPort("Book Id"))->storedValue = std::string("elsewhere");
    EXPECT_EQ(Read<int32_t>(chapterOf), 0);
    EXPECT_TRUE(Stored().bookInfos.contains(Talewind::Game::Books::Book::Item::Of("elsewhere")))
        << "a default info is left in the stored saves";
    Stored().GetBookInfo(nb).currentChapterIndex = 4;
    dynamic_cast<flow::ValueInput<flow::Text>*>(chapterOf.GetInputPort("Book Id"))->storedValue = std::string("nb");
    // The blackboard's "ChapterIndex" is still 0, so the 4 comes from the book's info and not from
    // the running graph.
    EXPECT_EQ(Read<int32_t>(chapterOf), 4);
    EXPECT_EQ(Read<flow::Text>(At("currentBook", 0)), std::string("nb"));
}

} // namespace
