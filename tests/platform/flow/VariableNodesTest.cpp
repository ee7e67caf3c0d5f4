// The framework's variable getters read their variable anew on every read, converted to their type.
#include "flow/Graph.h"
#include "flow/GraphAsset.h"
#include "flow/VariableNodes.h"
#include "support/EngineTest.h"

#include <gtest/gtest.h>

namespace {

class VariableNodesTest : public testsupport::EngineTest {};

TEST_F(VariableNodesTest, AGetterReadsItsVariableOnEveryRead) {
    flow::NodeRegistry registry;
    // The getter classes have to be in the registry before the asset and the graph below are given
    // it, since the nodes name them by text.
    flow::RegisterVariableNodes(registry);
    auto asset = flow::GraphAsset::Load(R"({"variables": [{"name": "Id", "type": "text", "value": "a"},
                                                          {"name": "Count", "type": "float", "value": 2.5}],
      "nodes": [{"id": "id", "class": "flow.GetVariable<text>", "settings": {"variable": {"name": "Id"}}},
                {"id": "count", "class": "flow.GetVariable<int>", "settings": {"variable": {"name": "Count"}}},
                {"id": "none", "class": "flow.GetVariable<int>", "settings": {"variable": {"name": "Missing"}}},
                {"id": "own", "class": "flow.GetVariable<string>", "settings": {"variable": "fixed"}}]})",
                                        "getters", &registry);
    auto graph = flow::Graph::Create(asset, {&registry, nullptr});
    ASSERT_TRUE(graph->loadErrors().empty());
    // The node is not checked for null, so an id passed here must exist in the text above. The
    // casts that follow give null unless the port has exactly the expected type.
    auto value = [&](const char* id) { return graph->FindNode(id)->GetOutputPort("Value"); };
    auto* id = dynamic_cast<flow::ValueOutput<flow::Text>*>(value("id"));
    auto* count = dynamic_cast<flow::ValueOutput<int32_t>*>(value("count"));
    EXPECT_EQ(id->GetValue(), std::string("a"));
    // The variable is a float of 2.5 and the getter yields an int, so the fraction is dropped.
    EXPECT_EQ(count->GetValue(), 2) << "converted";
    graph->blackboard().SetValue<flow::Text>("Id", std::string("b"));
    EXPECT_EQ(id->GetValue(), std::string("b"));
    // A getter whose variable does not exist gives the zero of its type, and that is no load
    // error, as the check above shows.
    EXPECT_EQ(dynamic_cast<flow::ValueOutput<int32_t>*>(value("none"))->GetValue(), 0);
    // A plain value as the setting, in place of an object, becomes the parameter's own value and
    // needs no variable.
    EXPECT_EQ(dynamic_cast<flow::ValueOutput<std::string>*>(value("own"))->GetValue(), "fixed");
    // The name is the class without its "flow." prefix.
    EXPECT_EQ(graph->FindNode("id")->name(), "GetVariable<text>");
}

} // namespace
