// Malformed graphs load with clear errors, or run with the broken node in Error; nothing crashes.
#include "FlowTestSupport.h"

#include "support/TempDir.h"

#include <fstream>

using namespace flowtest;
using ::testing::ElementsAre;
using ::testing::HasSubstr;

namespace {

class LoadErrorsTest : public FlowTest {};

// The arguments are pasted in as raw JSON, so each must be a complete list. The name stays
// 'broken' because an expected message quotes it, and the version stays 1 because a number such as
// 9 is an error of its own.
std::string Graph(const std::string& nodes, const std::string& connections = "[]", const std::string& variables = "[]") {
    return R"({"version": 1, "name": "broken", "variables": )" + variables + R"(, "nodes": )" + nodes +
           R"(, "connections": )" + connections + "}";
}

// `error` is a substring looked for both in the log and in the list the loader fills; `what` only
// labels a failure.
struct Case {
    const char* what;
    std::string text;
    const char* error;
};

// Each case holds one fault, so the loader must report exactly one error and still return an asset
// that can be created, started and stopped. The run has no expectations of its own; it passes by
// not crashing.
TEST_F(LoadErrorsTest, AssetProblemsAreNamedAndSkipped) {
    const std::string start = R"({"id": "s", "class": "Test.StartNode"})";
    const Case cases[] = {
        {"unknown class", Graph(R"([{"id": "x", "class": "Game.NoSuchNode"}])"),
         "flow: graph 'broken': unknown node class 'Game.NoSuchNode' (node 'x')"},
        {"dangling connection", Graph("[" + start + "]", R"([{"from": "s", "output": "Default", "to": "gone", "input": "in"}])"),
         "dangling connection s.Default -> gone.in: no node 'gone'"},
        {"node without class", Graph(R"([{"id": "x"}])"), "node 0 needs a text \"id\" and \"class\""},
        {"duplicate id", Graph("[" + start + "," + start + "]"), "node id 's' is used twice"},
        {"settings not an object", Graph(R"([{"id": "x", "class": "Test.StepNode", "settings": 3}])"),
         "\"settings\" is not an object"},
        {"connection without ports", Graph("[" + start + "]", R"([{"from": "s", "to": "s"}])"), "connection 0 needs"},
        {"unknown variable type", Graph("[]", "[]", R"([{"name": "v", "type": "Quaternion"}])"),
         "variable 'v' has an unknown type 'Quaternion'"},
        {"nodes not a list", R"({"name": "broken", "nodes": {}})", "\"nodes\" is not a list"},
        {"other version", R"({"name": "broken", "version": 9})", "format version 9 is not 1"},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        ExpectLogged(c.error);
        std::vector<std::string> errors;
        flow::GraphRef asset = LoadText(c.text, &errors);
        // ASSERT is used because the lines below need the asset and errors[0]. A failure leaves
        // the whole test, so the later cases do not run.
        ASSERT_NE(asset, nullptr);
        ASSERT_EQ(errors.size(), 1u);
        EXPECT_THAT(errors[0], HasSubstr(c.error));
        auto graph = flow::Graph::Create(asset, Context());
        graph->Start();
        graph->Stop();
    }
}

// Here the result is null, unlike a graph with bad parts, which still loads. "[1, 2]", "null" and
// the quoted text are valid JSON but no object, so the expected message is cut at "is not" to fit
// different reasons.
TEST_F(LoadErrorsTest, TextThatIsNoGraphGivesNothing) {
    for (const char* text : {"", "{", "[1, 2]", "null", "\"graph\""}) {
        SCOPED_TRACE(text);
        ExpectLogged("flow: graph 'inline' is not");
        std::vector<std::string> errors;
        EXPECT_EQ(LoadText(text, &errors), nullptr);
        EXPECT_EQ(errors.size(), 1u);
    }
}

TEST_F(LoadErrorsTest, TextNestedTooDeepIsRefusedBeforeParsing) {
    // Far above the limit of 128, and deep enough that a parser recursing once per bracket could
    // run out of stack.
    const int levels = 300000;
    std::string text = R"({"name": "deep", "nodes": [{"id": "a", "class": "Test.StepNode", "settings": {"k": )" +
                       std::string(levels, '[') + std::string(levels, ']') + "}}]}";
    // The message says 'inline' although the text names itself "deep": the refusal comes before
    // the name is read.
    ExpectLogged("flow: graph 'inline' nests deeper than 128 levels");
    EXPECT_EQ(LoadText(text), nullptr);
    // Brackets inside texts do not count.
    EXPECT_NE(LoadText(R"({"name": ")" + std::string(1000, '[') + R"(\"["})"), nullptr);
}

TEST_F(LoadErrorsTest, AFolderLoadsTheGraphsThatReadAndNamesTheOthers) {
    testsupport::TempDir dir;
    // The stream is a temporary that closes at the end of the statement, so each file is complete
    // on disk before LoadFolder reads it.
    auto write = [&dir](const char* file, const char* text) { std::ofstream(dir.path() / file) << text; };
    write("b.json", R"({"name": "second"})");
    write("a.json", R"({"nodes": []})");
    write("c.json", "not json");
    write("notes.txt", "{}");
    ExpectLogged("flow: graph 'c' is not valid JSON");
    std::vector<std::string> errors;
    auto graphs = flow::GraphAsset::LoadFolder(dir.path(), &registry, &errors);
    // a.json comes first although b.json was written first, so the result does not follow the
    // order of writing. notes.txt is passed over without an error: the single entry in the list
    // belongs to c.json.
    ASSERT_EQ(graphs.size(), 2u);
    EXPECT_EQ(graphs[0]->name(), "a"); // no name in the file: its file name
    EXPECT_EQ(graphs[1]->name(), "second");
    EXPECT_EQ(errors.size(), 1u);
    ExpectLogged("cannot be read");
    EXPECT_TRUE(flow::GraphAsset::LoadFolder(dir.path() / "missing", &registry).empty());
}

// Class names are looked up on load and again by Create, with the registry in its context. The
// empty registry makes the second lookup fail, which drops the node and puts the error on the
// instance.
TEST_F(LoadErrorsTest, UnknownClassIsNamedAgainWhenTheInstanceUsesAnotherRegistry) {
    flow::GraphRef asset = LoadText(Graph(R"([{"id": "s", "class": "Test.StartNode"}])"));
    flow::NodeRegistry empty;
    ExpectLogged("unknown node class 'Test.StartNode' (node 's')");
    auto graph = flow::Graph::Create(asset, {&empty, nullptr});
    EXPECT_TRUE(graph->allNodes().empty());
    EXPECT_EQ(graph->loadErrors().size(), 1u);
}

TEST_F(LoadErrorsTest, PortProblemsDropTheConnectionAndMarkTheNode) {
    const std::string nodes = R"([
        {"id": "s", "class": "Test.StartNode"},
        {"id": "read", "class": "Test.ReadTextNode", "inputs": {"Value": 12}},
        {"id": "wait", "class": "Test.WaitNode", "settings": {"seconds": "soon"}},
        {"id": "vals", "class": "Test.ValuesNode", "settings": {"count": 1}},
        {"id": "f", "class": "Test.ReadFloatNode"}])";
    const std::string connections = R"([
        {"from": "s", "output": "Default", "to": "read", "input": "in"},
        {"from": "s", "output": "Default", "to": "wait", "input": "in"},
        {"from": "s", "output": "Nope", "to": "read", "input": "in"},
        {"from": "read", "output": "out", "to": "read", "input": "Value"},
        {"from": "vals", "output": "Joined", "to": "f", "input": "Value"},
        {"from": "vals", "output": "Joined", "to": "f", "input": "in"}])";
    // Order matters, as the errors are compared by position: first the bad values stored in nodes,
    // in node order, then the refused connections, in list order. Two nodes and five of the six
    // connections are at fault, which gives seven.
    const char* expected[] = {
        "stored value of input 'Value': expected text; keeps its default",
        "setting 'seconds': expected a number; keeps its default",
        "the output is connected already",
        "node 's' (StartNode) has no output 'Nope'",
        "a flow output cannot feed a value input",
        "a text output does not convert to a float input",
        "a value output cannot call a flow input",
    };
    for (const char* e : expected) ExpectLogged(e);
    auto graph = flow::Graph::Create(LoadText(Graph(nodes, connections)), Context());
    ASSERT_EQ(graph->loadErrors().size(), std::size(expected));
    for (size_t i = 0; i < std::size(expected); ++i) EXPECT_THAT(graph->loadErrors()[i], HasSubstr(expected[i]));

    // Only s.Default -> read.in was kept, so the flow reaches 'read' alone. 'read' runs although
    // it is in Error, and 'wait' has its status from the load, since its timer never starts.
    graph->Start();
    EXPECT_EQ(graph->FindNode("read")->status(), flow::Status::Error);
    EXPECT_EQ(graph->FindNode("wait")->status(), flow::Status::Error); // its setting was bad
    EXPECT_EQ(graph->FindNode("f")->status(), flow::Status::Error);
    EXPECT_THAT(Trace(), ElementsAre("read=")); // the default was kept
    EXPECT_EQ(dynamic_cast<WaitNode*>(graph->FindNode("wait"))->seconds, 1.0f);
}

TEST_F(LoadErrorsTest, ACycleOfValuePortsPutsTheNodeInErrorAndGivesTheDefault) {
    const std::string nodes = R"([
        {"id": "s", "class": "Test.StartNode"},
        {"id": "r1", "class": "Test.RelayNode"},
        {"id": "r2", "class": "Test.RelayNode"},
        {"id": "read", "class": "Test.ReadTextNode"}])";
    const std::string connections = R"([
        {"from": "s", "output": "Default", "to": "read", "input": "in"},
        {"from": "r1", "output": "Value", "to": "r2", "input": "In"},
        {"from": "r2", "output": "Value", "to": "r1", "input": "In"},
        {"from": "r2", "output": "Value", "to": "read", "input": "Value"}])";
    ExpectLogged("flow: RelayNode: output 'Value' reads itself back through its inputs");
    auto graph = flow::Graph::Create(LoadText(Graph(nodes, connections)), Context());
    // A cycle of value ports is no load error; it is found only when the flow makes 'read' pull
    // its value.
    EXPECT_TRUE(graph->loadErrors().empty());
    graph->Start();
    // r2 reads r1, r1 reads r2 again: the inner read gives 0, so r1 gives 1 and r2 gives 2.
    EXPECT_THAT(Trace(), ElementsAre("read=2"));
    // The error lands on r2, whose output was asked for again while it was still being computed.
    // The refused read gives 0 and not the input's default 7, which would have ended in 9.
    EXPECT_EQ(graph->FindNode("r2")->status(), flow::Status::Error);
    EXPECT_EQ(graph->FindNode("r1")->status(), flow::Status::Resting);
}

TEST_F(LoadErrorsTest, AValueChainTooDeepToReadGivesTheDefaultWithAnError) {
    flow::Graph graph("deep", Context());
    flow::FlowNode* previous = graph.AddNode(std::make_unique<RelayNode>(), "r0");
    for (int i = 1; i < 3000; ++i) {
        flow::FlowNode* next = graph.AddNode(std::make_unique<RelayNode>(), "r" + std::to_string(i));
        ASSERT_TRUE(graph.Connect(*previous, "Value", *next, "In"));
        previous = next;
    }
    ExpectLogged("not read: value reads nest deeper than 2000");
    // The graph is never started; values can be read without a run. r2999 is read first and r1000
    // is the 2000th, so r999 is refused and gives 0. r1000 then gives 1, and so on up to 2000 at
    // r2999.
    auto* last = dynamic_cast<flow::ValueOutput<int32_t>*>(previous->GetOutputPort("Value"));
    EXPECT_EQ(last->GetValue(), 2000); // the 2001st read from the end gave 0
    EXPECT_EQ(log.Count(engine::LogType::Error, "nest deeper"), 1u);
    EXPECT_EQ(graph.FindNode("r999")->status(), flow::Status::Error);
}

TEST_F(LoadErrorsTest, AFlowLoopThatNeverWaitsIsCutOffWithAnError) {
    const std::string nodes = R"([
        {"id": "s", "class": "Test.StartNode"},
        {"id": "a", "class": "Test.StepNode"},
        {"id": "b", "class": "Test.StepNode"}])";
    const std::string connections = R"([
        {"from": "s", "output": "Default", "to": "a", "input": "in"},
        {"from": "a", "output": "out", "to": "b", "input": "in"},
        {"from": "b", "output": "out", "to": "a", "input": "in"}])";
    ExpectLogged("not called: flow calls nest deeper than 2000");
    auto graph = flow::Graph::Create(LoadText(Graph(nodes, connections)), Context());
    graph->Start();
    // StepNode records its id before it calls on, so the trace length counts the passes made
    // before the cut. The bounds leave the exact number open.
    EXPECT_GT(Trace().size(), 1000u);
    EXPECT_LE(Trace().size(), static_cast<size_t>(flow::FlowOutput::kMaxCallDepth));
    // Only the refused call reports: the calls that unwind after it neither log again nor put a
    // second node in Error.
    EXPECT_EQ(log.Count(engine::LogType::Error, "nest deeper"), 1u);
    size_t errors = 0;
    for (auto& n : graph->allNodes()) errors += n->status() == flow::Status::Error;
    EXPECT_EQ(errors, 1u);
}

} // namespace
