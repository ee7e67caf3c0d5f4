// The story node classes as graph files name them, what a node adds to its graph, its title, and the
// lookups that need no game: the sub-flow and chapter-graph pickers and graph names; broken graph files.
#include "GraphFiles.h"

#include "content/config/ConfigData.h"
#include "flownodes/GraphEntryNodes.h"
#include "flownodes/TextBlockFlowNode.h"
#include "support/EngineTest.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

namespace {

using namespace flownodes_test;
using namespace Talewind::NodeEditor::FlowNodes;
using Talewind::Configs::BookData;
using Talewind::Configs::ChapterData;
using Talewind::Configs::ConfigData;

// Just the engine, with no game scene: the nodes are loaded, titled and read on their own.
class NodeClasses : public testsupport::EngineTest {};

TEST_F(NodeClasses, AreMadeByTheirFullNamesAndTitledByTheLastPart) {
    // The title is the class name without its namespace, with two kinds of exception:
    // EmptyFlowNode has a title of its own, and the text and choice blocks add their block id in
    // brackets, empty here because no input is given.
    const struct {
        const char* shortName;
        const char* title;
    } cases[] = {
        {"OnTalewindStartFlowNode", "OnTalewindStartFlowNode"},
        {"OnTalewindSubFlowStartFlowNode", "OnTalewindSubFlowStartFlowNode"},
        {"TalewindSubFlowFlowNode", "TalewindSubFlowFlowNode"},
        {"StartSubFlowFlowNode", "StartSubFlowFlowNode"},
        {"GetSubFlowFlowNode", "GetSubFlowFlowNode"},
        {"GetFlowNameFlowNode", "GetFlowNameFlowNode"},
        {"GetBookChapterFlowFlowNode", "GetBookChapterFlowFlowNode"},
        {"EmptyFlowNode", "Empty"},
        {"JumpToTextBlockFlowNode", "JumpToTextBlockFlowNode"},
        {"TextBlockFlowNode", "TextBlockFlowNode []"},
        {"ChoiceBlockFlowNode", "ChoiceBlockFlowNode []"},
        {"SaveBookProgressFlowNode", "SaveBookProgressFlowNode"},
        {"JumpToSaveBookProgressFlowNode", "JumpToSaveBookProgressFlowNode"},
        {"LoadBookProgressFlowNode", "LoadBookProgressFlowNode"},
        {"SaveCurrentFlowNameFlowNode", "SaveCurrentFlowNameFlowNode"},
        {"ChangeSavedFlowNameFlowNode", "ChangeSavedFlowNameFlowNode"},
        {"ChangeSavedSaveIdFlowNode", "ChangeSavedSaveIdFlowNode"},
        {"GetSavedFlowNameFlowNode", "GetSavedFlowNameFlowNode"},
        {"GetSavedSaveIdFlowNode", "GetSavedSaveIdFlowNode"},
    };
    for (const auto& c : cases) {
        // One node per graph, so a class name that was not registered would leave the graph empty
        // and be caught by the count below.
        auto asset = ReadGraph(R"({"nodes": [{"id": "n", "class": ")" + Class(c.shortName) + R"("}]})");
        auto graph = MakeGraph(asset);
        ASSERT_EQ(graph->allNodes().size(), 1u) << c.shortName;
        EXPECT_EQ(graph->allNodes()[0]->name(), c.title) << c.shortName;
        EXPECT_TRUE(graph->loadErrors().empty()) << c.shortName;
    }
    EXPECT_FALSE(FlowNodeRegistry().Contains("TextBlockFlowNode")) << "only full names bind";
}

TEST_F(NodeClasses, AStoryNodeGivesANewGraphTheBookVariables) {
    // Built in code and not read from a file, so the variables found below can only have come from
    // adding the node.
    flow::Graph graph("empty");
    auto* node = graph.AddNode<TextBlockFlowNode>();
    auto* book = graph.blackboard().GetVariable<flow::Text>("BookId");
    auto* chapter = graph.blackboard().GetVariable<int32_t>("ChapterIndex");
    ASSERT_NE(book, nullptr);
    ASSERT_NE(chapter, nullptr);
    // The variable exists but holds no text. That is different from an empty text, though BookItem
    // gives an empty id for it.
    EXPECT_EQ(book->value, std::nullopt);
    EXPECT_EQ(chapter->value, 0);
    EXPECT_EQ(graph.blackboard().variables().size(), 2u);
    EXPECT_EQ(node->BookItem().id, "") << "a book without id";
}

TEST_F(NodeClasses, NodesOfOneGraphReadTheSameVariablesAndSeeChangesAtOnce) {
    // The file gives BookId the type the nodes expect, so its value is kept, while ChapterIndex is
    // declared as a float and cannot serve as their int.
    auto graph = MakeGraph(ReadGraph(R"({
      "variables": [{"name": "BookId", "type": "text", "value": "b1"}, {"name": "ChapterIndex", "type": "float", "value": 2}],
      "nodes": [{"id": "a", "class": ")" + Class("TextBlockFlowNode") + R"("},
                {"id": "b", "class": ")" + Class("SaveBookProgressFlowNode") + R"("}]})"));
    auto* a = dynamic_cast<BookStoryNode*>(graph->FindNode("a"));
    auto* b = dynamic_cast<BookStoryNode*>(graph->FindNode("b"));
    ASSERT_TRUE(a && b);
    EXPECT_EQ(a->ChapterIndex(), 0) << "a float ChapterIndex is not the int variable: it is replaced";
    // Set once on the graph's blackboard and seen by both nodes without a restart, so neither
    // keeps a copy of its own.
    graph->blackboard().SetValue<int32_t>("ChapterIndex", 3);
    EXPECT_EQ(a->ChapterIndex(), 3);
    EXPECT_EQ(b->ChapterIndex(), 3);
    EXPECT_EQ(a->BookItem().id, "b1");
    graph->blackboard().SetValue<flow::Text>("BookId", std::string("b2"));
    EXPECT_EQ(b->BookItem().id, "b2");

    // A copy is changed here; the variable behind it must stay as it was.
    auto key = a->BookItem();
    key.id = "changed";
    EXPECT_EQ(a->BookItem().id, "b2") << "every access makes a new key";
}

TEST_F(NodeClasses, TextBlocksAreTitledByTheirBlockAndDescribedOnlyWithTheEditorsLookup) {
    // "t" names its block, while "n" stores an explicit null in the same input.
    auto graph = MakeGraph(ReadGraph(R"({
      "variables": [{"name": "BookId", "type": "text", "value": "b1"}, {"name": "ChapterIndex", "type": "int", "value": 4}],
      "nodes": [{"id": "t", "class": ")" + Class("TextBlockFlowNode") + R"(", "inputs": {"Block Id": "b7"}},
                {"id": "n", "class": ")" + Class("TextBlockFlowNode") + R"(", "inputs": {"Block Id": null}}]})"));
    auto* t = dynamic_cast<TextBlockFlowNode*>(graph->FindNode("t"));
    auto* n = dynamic_cast<TextBlockFlowNode*>(graph->FindNode("n"));
    EXPECT_EQ(t->name(), "TextBlockFlowNode [b7]");
    EXPECT_EQ(n->name(), "TextBlockFlowNode []") << "no text reads as empty";
    EXPECT_EQ(t->description(), "") << "the game has no lookup";

    std::string asked;
    // The lookup is shared by all story nodes, not set per graph, so it works at once for the
    // graph made before. It captures `asked` by reference and so must not outlive this test.
    StoryNode::SetBlockTextLookup([&](const auto& book, int32_t chapter, const auto& block, auto language) {
        asked = book.id + "/" + std::to_string(chapter) + "/" + block.id + "/" +
                std::to_string(static_cast<int>(language));
        return std::string("Привет");
    });
    EXPECT_EQ(t->description(), "Привет");
    // Book, chapter, block and language in the order they were passed: the first two come from the
    // graph's variables, the block from the node's input.
    EXPECT_EQ(asked, "b1/4/b7/30") << "the block's Russian text";
    // Without this, later tests would call a lookup whose captured string is gone.
    StoryNode::SetBlockTextLookup(nullptr);
}

TEST_F(NodeClasses, ANodeWithoutTheGameLogsItsTitleAndShowsError) {
    ExpectLogged("Game not found");
    auto graph = MakeGraph(ReadGraph(R"({
      "nodes": [{"id": "start", "class": ")" + Class("OnTalewindStartFlowNode") + R"("},
                {"id": "t", "class": ")" + Class("TextBlockFlowNode") + R"(", "inputs": {"Block Id": "b1"}},
                {"id": "after", "class": ")" + Class("SaveCurrentFlowNameFlowNode") + R"("}],
      "connections": [{"from": "start", "output": "Default", "to": "t", "input": "in"},
                      {"from": "t", "output": "out", "to": "after", "input": "In"}]})"));
    // Start runs straight into "t", which needs the game. The error ends the branch there, so
    // "after" is never entered and keeps the status it had at the start.
    graph->Start();
    EXPECT_EQ(log.Count(engine::LogType::Error, "TextBlockFlowNode [b1]: Game not found"), 1u);
    EXPECT_EQ(graph->FindNode("t")->status(), flow::Status::Error);
    EXPECT_EQ(graph->FindNode("after")->status(), flow::Status::Resting) << "the branch ends";

    // A getter has no flow input and fails only when its output is read. The reader then gets an
    // empty text, not a missing one.
    auto getter = MakeGraph(ReadGraph(R"({"nodes": [{"id": "g", "class": ")" + Class("GetSavedSaveIdFlowNode") + R"("}]})"));
    getter->Start();
    EXPECT_EQ(Read<flow::Text>(*getter->FindNode("g")), std::string()) << "a getter gives its default";
    EXPECT_EQ(getter->FindNode("g")->status(), flow::Status::Error);
    EXPECT_TRUE(log.Contains("GetSavedSaveIdFlowNode: Game not found"));
}

// Lookups ------------------------------------------------------------------------------------------

std::shared_ptr<flow::MapResolver> GraphsNamed(const std::vector<std::string>& names) {
    // Stand-alone graphs that hold nothing but a name, which is all the lookups need. The resolver
    // finds them when a graph file refers to another graph by name.
    auto resolver = std::make_shared<flow::MapResolver>();
    for (const auto& name : names) resolver->AddGraph(ReadGraph(R"({"name": ")" + name + R"("})", name));
    return resolver;
}

TEST_F(NodeClasses, GetSubFlowPicksTheNamedGraphElseTheFirst) {
    const struct {
        // The first row finds its name in second place, so the name goes before the position. With
        // no match the first entry is taken just as it is: for "other" in [null, "intro"] that
        // entry is null and the result is none, with no search for the next usable one. A null
        // entry does not disturb the search by name, as the fourth row shows.
        const char* flowName;
        const char* list;
        const char* expected; // nullptr: none
    } cases[] = {
        {"intro", R"(["main", "intro"])", "intro"},
        {"other", R"(["main", "intro"])", "main"},
        {"", R"(["main", "intro"])", "main"},
        {"intro", R"([null, "intro"])", "intro"},
        {"other", R"([null, "intro"])", nullptr},
        {"intro", "[]", nullptr},
        {"intro", "null", nullptr},
    };
    auto resolver = GraphsNamed({"main", "intro"});
    for (const auto& c : cases) {
        // `list` is inserted as raw JSON without quotes, which lets a row give an array, an empty
        // array or null.
        auto graph = MakeGraph(ReadGraph(R"({"nodes": [{"id": "s", "class": ")" + Class("GetSubFlowFlowNode") +
                                         R"(", "inputs": {"Flow Name": ")" + c.flowName + R"(", "Sub Graphs": )" +
                                         c.list + "}}]}"),
                               resolver);
        const flow::GraphRef picked = Read<flow::GraphRef>(*graph->FindNode("s"));
        EXPECT_EQ(flow::NameOfGraph(picked.get()), c.expected ? c.expected : "") << c.flowName << " in " << c.list;
        // A missing graph also has an empty name, so the name alone could not tell none from a
        // graph without a name.
        EXPECT_EQ(picked == nullptr, c.expected == nullptr) << c.flowName << " in " << c.list;
    }
}

TEST_F(NodeClasses, GetFlowNameGivesTheGraphsNameOrEmptyText) {
    // "none" has its Flow input left out and must still give a text, the empty one.
    auto graph = MakeGraph(ReadGraph(R"({"nodes": [
        {"id": "named", "class": ")" + Class("GetFlowNameFlowNode") + R"(", "inputs": {"Flow": "intro"}},
        {"id": "none", "class": ")" + Class("GetFlowNameFlowNode") + R"("}]})"),
                           GraphsNamed({"intro"}));
    EXPECT_EQ(Read<flow::Text>(*graph->FindNode("named")), std::string("intro"));
    EXPECT_EQ(Read<flow::Text>(*graph->FindNode("none")), std::string(""));
}

// Covers the ways a lookup can end: the book "unset" is listed but has no data, and "b1" has three
// chapter slots, of which slot 0 names the graph c0, slot 1 has no data and slot 2 has data but
// names no graph.
std::shared_ptr<const ConfigData> ConfigWithChapters() {
    auto book = std::make_shared<BookData>();
    auto first = std::make_shared<ChapterData>();
    first->flow.name = "c0";
    auto graphless = std::make_shared<ChapterData>();
    // Three slots make the valid indexes 0 to 2, so 3 is the first one past the end.
    book->chapters.resize(3);
    book->chapters[0].asset = first;
    book->chapters[2].asset = graphless; // chapter 1 is an unset slot
    auto config = std::make_shared<ConfigData>();
    config->books.resize(2);
    config->books[0].item.id = "unset";
    config->books[1].item.id = "b1";
    config->books[1].book.asset = book;
    return config;
}

TEST_F(NodeClasses, GetBookChapterFlowGivesTheChaptersGraphOrNone) {
    const struct {
        const char* book;
        int32_t chapter;
        bool withConfig;
        const char* expected;
    } cases[] = {
        {"b1", 0, true, "c0"},     {"b1", -1, true, nullptr},  {"b1", 3, true, nullptr},
        {"b1", 1, true, nullptr},  {"b1", 2, true, nullptr},   {"unset", 0, true, nullptr},
        {"b9", 0, true, nullptr},  {"b1", 0, false, nullptr},
    };
    auto resolver = GraphsNamed({"c0"});
    for (const auto& c : cases) {
        auto graph = MakeGraph(ReadGraph(R"({"nodes": [{"id": "g", "class": ")" + Class("GetBookChapterFlowFlowNode") +
                                         R"(", "inputs": {"Book Id": ")" + c.book + R"(", "Chapter Index": )" +
                                         std::to_string(c.chapter) + "}}]}"),
                               resolver);
        // Checked before any value is set, so the variable was put there by loading the node.
        ASSERT_NE(graph->blackboard().GetVariable<ConfigPtr>("Config"), nullptr) << "the node binds Config";
        EXPECT_EQ(graph->blackboard().GetVariable("BookId"), nullptr) << "and nothing else";
        // Otherwise the variable exists but stays without a configuration, and the node must give
        // none for a chapter that would be found with one.
        if (c.withConfig) graph->blackboard().SetValue<ConfigPtr>("Config", ConfigWithChapters());
        const flow::GraphRef found = Read<flow::GraphRef>(*graph->FindNode("g"));
        EXPECT_EQ(flow::NameOfGraph(found.get()), c.expected ? c.expected : "")
            << c.book << " " << c.chapter << (c.withConfig ? "" : " without a configuration");
    }
}

// Broken graph files --------------------------------------------------------------------------------

TEST_F(NodeClasses, BrokenGraphsLogTheFlowModulesErrorAndRunTheirSoundParts) {
    // The errors of this graph share this beginning, so one expectation covers the five lines
    // below.
    ExpectLogged("flow: graph 'broken'");
    auto resolver = GraphsNamed({"sub"});
    // Each fault sits beside the path start, pass, run: an unknown class, two connections from
    // nodes that were not made or do not exist, one from an output that "pass" lacks, and a text
    // stored where the Delay input takes another type.
    auto asset = ReadGraph(R"({"name": "broken", "nodes": [
        {"id": "start", "class": ")" + Class("OnTalewindStartFlowNode") + R"("},
        {"id": "ghost", "class": ")" + Class("NoSuchFlowNode") + R"("},
        {"id": "pass", "class": ")" + Class("EmptyFlowNode") + R"("},
        {"id": "line", "class": ")" + Class("TextBlockFlowNode") + R"(", "inputs": {"Delay": "soon"}},
        {"id": "run", "class": ")" + Class("StartSubFlowFlowNode") + R"(", "inputs": {"Sub Flow": "sub"}}],
      "connections": [
        {"from": "start", "output": "Default", "to": "pass", "input": "In"},
        {"from": "pass", "output": "Out", "to": "run", "input": "In"},
        {"from": "ghost", "output": "Out", "to": "line", "input": "in"},
        {"from": "pass", "output": "Value", "to": "line", "input": "Block Id"},
        {"from": "nowhere", "output": "Out", "to": "line", "input": "in"}]})",
                           "broken");
    // The faults are found and logged here, at load, before the graph is started.
    auto graph = MakeGraph(asset, resolver);
    const struct {
        const char* text;
    } errors[] = {
        {"flow: graph 'broken': unknown node class 'Talewind.NodeEditor.FlowNodes.NoSuchFlowNode' (node 'ghost')"},
        {"flow: graph 'broken': dangling connection ghost.Out -> line.in: node 'ghost' was not made"},
        {"flow: graph 'broken': connection pass.Value -> line.Block Id: node 'pass' (Empty) has no output 'Value'"},
        {"flow: graph 'broken': node 'line' (TextBlockFlowNode []): stored value of input 'Delay'"},
        {"flow: graph 'broken': dangling connection nowhere.Out -> line.in: no node 'nowhere'"},
    };
    // Exactly once each: a node that could not be made brings one error for itself and one for its
    // connection, not a repeated one.
    for (const auto& e : errors) EXPECT_EQ(log.Count(engine::LogType::Error, e.text), 1u) << e.text;

    // The flow goes from start through pass to run, whose sub-flow is found by the resolver.
    graph->Start();
    auto* run = dynamic_cast<StartSubFlowFlowNode*>(graph->FindNode("run"));
    EXPECT_EQ(run->status(), flow::Status::Running) << "the sound part runs";
    ASSERT_NE(run->currentInstance(), nullptr);
    EXPECT_EQ(run->currentInstance()->name(), "sub");
    // No connection into this node's flow input survived, so it was never entered; the status
    // comes from its bad stored value.
    EXPECT_EQ(graph->FindNode("line")->status(), flow::Status::Error) << "a node broken at load";
}

TEST_F(NodeClasses, SubFlowsWithoutAGraphReportItAndStartNothing) {
    ExpectLogged("subGraph not set");
    // "run" is reached by the flow but has no Sub Flow input, so there is no graph to start.
    auto graph = MakeGraph(ReadGraph(R"({"nodes": [
        {"id": "start", "class": ")" + Class("OnTalewindStartFlowNode") + R"("},
        {"id": "run", "class": ")" + Class("StartSubFlowFlowNode") + R"("}],
      "connections": [{"from": "start", "output": "Default", "to": "run", "input": "In"}]})"));
    graph->Start();
    // The message carries the node's title in front, and a single attempt logs it once.
    EXPECT_EQ(log.Count(engine::LogType::Error, "StartSubFlowFlowNode: subGraph not set"), 1u);
    EXPECT_EQ(graph->FindNode("run")->status(), flow::Status::Error);
}

} // namespace
