// The joins, boolean combiners and text switch in a graph over the real game scene: each branch they
// let through adds 1 to a story variable of its own.
#include "StoryScene.h"

#include "flownodes/other/LogicNodes.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

namespace {

using namespace flownodes_test;

// One node record of a graph file. `rest` is spliced in straight after the class value, so it must
// be empty or begin with a comma; nothing is escaped, so ids must be plain text.
std::string Node(const std::string& id, const std::string& shortName, const std::string& rest = "") {
    return R"({"id": ")" + id + R"(", "class": ")" + Class(shortName) + "\"" + rest + "}";
}
// One connection record: the `output` port of node `from` leads to the `input` port of node `to`.
std::string Link(const std::string& from, const std::string& output, const std::string& to, const std::string& input) {
    return R"({"from": ")" + from + R"(", "output": ")" + output + R"(", "to": ")" + to + R"(", "input": ")" + input + R"("})";
}
/// An adder of 1 to the variable `key`, with `from`'s `output` connected to it.
std::string Counter(const std::string& key, std::vector<std::string>& links, const std::string& from,
                    const std::string& output) {
    // The connection goes into `links` while the node is handed back, so the caller has to add the
    // returned record to its nodes or the connection would lead to a node that does not exist. The
    // id comes from the key, so a key may be used once per graph.
    links.push_back(Link(from, output, "hit-" + key, "In"));
    return Node("hit-" + key, "AddBookIntVariableFlowNode", R"(, "settings": {"key": ")" + key + R"("}, "inputs": {"Value": 1})");
}

// "switch" holds the same text in cases 0 and 2 to show which of two equal cases wins, "none" has
// no cases at all, and "blank" has one case with no text stored. The three combiners start without
// input values; their test stores them.
std::string LogicGraph() {
    std::vector<std::string> links;
    std::vector<std::string> nodes = {
        Node("and", "Other.AndFlowFlowNode", R"(, "settings": {"count": 3})"),
        Node("or", "Other.OrFlowFlowNode"),
        Node("xor", "Other.XorFlowFlowNode"),
        Node("switch", "Other.SwitchStringFlowNode",
             R"(, "settings": {"count": 3}, "inputs": {"Value": "a", "0": "a", "1": "b", "2": "a"})"),
        Node("none", "Other.SwitchStringFlowNode", R"(, "inputs": {"Value": "a"})"),
        Node("blank", "Other.SwitchStringFlowNode", R"(, "settings": {"count": 1}, "inputs": {"Value": "x"})"),
        Node("allOf", "Other.AndFlowNode", R"(, "settings": {"count": 3})"),
        Node("anyOf", "Other.OrFlowNode", R"(, "settings": {"count": 3})"),
        Node("oneOf", "Other.XorFlowNode", R"(, "settings": {"count": 3})"),
    };
    nodes.push_back(Counter("and", links, "and", "Out"));
    nodes.push_back(Counter("or", links, "or", "Out"));
    nodes.push_back(Counter("xor", links, "xor", "Out"));
    // Gives the keys case0, case1, case2 and caseDefault.
    for (const char* out : {"0", "1", "2", "Default"}) nodes.push_back(Counter(std::string("case") + out, links, "switch", out));
    nodes.push_back(Counter("noneDefault", links, "none", "Default"));
    nodes.push_back(Counter("blank0", links, "blank", "0"));
    nodes.push_back(Counter("blankDefault", links, "blank", "Default"));
    std::string json = R"({"nodes": [)";
    // The comma goes before every record but the first, since JSON allows none after the last.
    for (size_t i = 0; i < nodes.size(); ++i) json += (i ? "," : "") + nodes[i];
    json += R"(], "connections": [)";
    for (size_t i = 0; i < links.size(); ++i) json += (i ? "," : "") + links[i];
    return json + "]}";
}

class Logic : public StoryScene {
protected:
    void SetUp() override {
        StoryScene::SetUp();
        Open(0);
        graph = Run(LogicGraph());
    }
    // Sends a new flow into a flow input of `graph`. A failed ASSERT leaves only this helper, so
    // the test itself goes on. The node id must exist, as the node is used unchecked.
    void Arrive(const char* node, const char* input) {
        auto* port = dynamic_cast<flow::FlowInput*>(graph->FindNode(node)->GetInputPort(input));
        ASSERT_NE(port, nullptr) << node << " " << input;
        port->Invoke(flow::Flow::Fresh());
    }
    // The last argument is the fallback: a counter that was never reached reads as 0.
    int32_t Hits(const std::string& key) { return Working().Get(nb).variables.GetInt(key, 2, 0); }
    // Overwrites the value stored in an input. T must be the port's exact value type, or the cast
    // gives null; that is why text is stored as flow::Text and not as std::string.
    template <class T>
    void Store(const char* node, const char* input, T value) {
        dynamic_cast<flow::ValueInput<T>*>(graph->FindNode(node)->GetInputPort(input))->storedValue = value;
    }

    // The graph loaded by SetUp. Arrive and Store stay with it even after a test has run another
    // graph.
    flow::Graph* graph = nullptr;
};

TEST_F(Logic, FlowJoinsCountArrivalsForTheLifeOfTheLoadedGraph) {
    // Running totals after each arrival. AND has a count of 3 and lets the third arrival through
    // although the arrivals were 1, 0, 0 and input 2 never got one: it counts arrivals, not
    // distinct inputs. OR passes each one, XOR just the first.
    const struct {
        const char* input;
        int32_t and_, or_, xor_;
    } arrivals[] = {{"1", 0, 1, 1}, {"0", 0, 2, 1}, {"0", 1, 3, 1}, {"1", 1, 4, 1}, {"0", 1, 5, 1}};
    for (const auto& a : arrivals) {
        for (const char* node : {"and", "or", "xor"}) Arrive(node, a.input);
        EXPECT_EQ(Hits("and"), a.and_) << "AND (Flow) after an arrival at " << a.input;
        EXPECT_EQ(Hits("or"), a.or_);
        EXPECT_EQ(Hits("xor"), a.xor_);
    }
    // Five arrivals came before the restart and three follow, so a cleared count would give AND a
    // second hit here. The sixth arrival in all is among them too, so AND does not fire again at
    // each multiple of three.
    graph->Stop();
    graph->Start();
    for (const char* node : {"and", "and", "and", "xor"}) Arrive(node, "0");
    EXPECT_EQ(Hits("and"), 1) << "a restart keeps the count";
    EXPECT_EQ(Hits("xor"), 1);

    // The story variables outlive the graph, so the totals go on from 1, while the new join nodes
    // count from zero: three arrivals give AND its second hit.
    auto* fresh = Run(LogicGraph());
    for (const char* input : {"0", "0", "1"}) {
        // Arrive would send this to the old graph.
        dynamic_cast<flow::FlowInput*>(fresh->FindNode("and")->GetInputPort(input))->Invoke(flow::Flow::Fresh());
    }
    dynamic_cast<flow::FlowInput*>(fresh->FindNode("xor")->GetInputPort("1"))->Invoke(flow::Flow::Fresh());
    EXPECT_EQ(Hits("and"), 2) << "a new load starts afresh";
    EXPECT_EQ(Hits("xor"), 2);
}

TEST_F(Logic, JoinsHaveNumberedInputsAndDefaultToTwo) {
    // This node has no count in its settings, so it shows the default: inputs 0 and 1, and no 2.
    auto* or2 = dynamic_cast<Talewind::NodeEditor::FlowNodes::Other::OrFlowFlowNode*>(graph->FindNode("or"));
    ASSERT_NE(or2, nullptr);
    EXPECT_EQ(or2->Count(), 2);
    EXPECT_NE(or2->GetInputPort("1"), nullptr);
    EXPECT_EQ(or2->GetInputPort("2"), nullptr);
    or2->SetCount(0);
    EXPECT_EQ(or2->Count(), 2) << "never below two";
    EXPECT_EQ(or2->name(), "OR (Flow)");
}

TEST_F(Logic, CombinersReadTheirInputsAfreshOnEveryRead) {
    // `one` means exactly one true input, not an odd number: three true inputs give false, where a
    // chained exclusive or would give true. The last row has its single true on input 2, so a
    // combiner that read just two inputs would fail.
    const struct {
        bool a, b, c;
        bool all, any, one;
    } cases[] = {
        {true, true, false, false, true, false},  {false, true, false, false, true, true},
        {true, true, true, true, true, false},    {false, false, false, false, false, false},
        {false, false, true, false, true, true},
    };
    for (const auto& c : cases) {
        for (const char* node : {"allOf", "anyOf", "oneOf"}) {
            // The same nodes serve all rows and are not restarted in between, so a result
            // remembered from the row before would show up as a wrong value.
            Store<bool>(node, "0", c.a);
            Store<bool>(node, "1", c.b);
            Store<bool>(node, "2", c.c);
        }
        EXPECT_EQ(Read<bool>(*graph->FindNode("allOf")), c.all) << c.a << c.b << c.c;
        EXPECT_EQ(Read<bool>(*graph->FindNode("anyOf")), c.any) << c.a << c.b << c.c;
        EXPECT_EQ(Read<bool>(*graph->FindNode("oneOf")), c.one) << c.a << c.b << c.c;
    }
}

TEST_F(Logic, TheSwitchFiresTheFirstEqualCaseElseDefault) {
    // The stored Value is "a", which equals both case 0 and case 2.
    Arrive("switch", "In");
    EXPECT_EQ(Hits("case0"), 1);
    EXPECT_EQ(Hits("case2"), 0) << "the first equal case only";
    // From here on the totals add up over the arrivals, so caseDefault climbs from 1 to 3 as three
    // values in turn match no case.
    Store<flow::Text>("switch", "Value", std::string("b"));
    Arrive("switch", "In");
    EXPECT_EQ(Hits("case1"), 1);
    Store<flow::Text>("switch", "Value", std::string("c"));
    Arrive("switch", "In");
    EXPECT_EQ(Hits("caseDefault"), 1);
    Store<flow::Text>("switch", "Value", std::string("A"));
    Arrive("switch", "In");
    EXPECT_EQ(Hits("caseDefault"), 2) << "ordinal comparison";
    Store<flow::Text>("switch", "Value", std::nullopt);
    Arrive("switch", "In");
    EXPECT_EQ(Hits("caseDefault"), 3) << "no text is not the text a";

    for (int i = 0; i < 2; ++i) Arrive("none", "In");
    EXPECT_EQ(Hits("noneDefault"), 2) << "with no cases always Default";

    // The case has no text stored and the value is "x", so they differ.
    Arrive("blank", "In");
    EXPECT_EQ(Hits("blankDefault"), 1);
    Store<flow::Text>("blank", "Value", std::string());
    Arrive("blank", "In");
    EXPECT_EQ(Hits("blank0"), 1) << "a case left empty matches an empty value";
    Store<flow::Text>("blank", "Value", std::nullopt);
    // Now both sides are missing, whereas the step before compared an empty text with an unset
    // case. Both count as equal and reach output 0.
    Store<flow::Text>("blank", "0", std::nullopt);
    Arrive("blank", "In");
    EXPECT_EQ(Hits("blank0"), 2) << "no text equals no text";
}

} // namespace
