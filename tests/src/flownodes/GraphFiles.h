#pragma once
// Graph files written in a test, read with the story node classes, and instances of them over a
// table of graphs by name.
#include "flow/Graph.h"
#include "flow/GraphAsset.h"
#include "flow/ReferenceResolver.h"
#include "flownodes/FlowNodeClasses.h"

#include <gtest/gtest.h>

#include <memory>
#include <string>

namespace flownodes_test {

inline flow::GraphRef ReadGraph(const std::string& json, const std::string& name = "test") {
    const flow::NodeRegistry& registry = Talewind::NodeEditor::FlowNodes::FlowNodeRegistry();
    flow::GraphRef graph = flow::GraphAsset::Load(json, name, &registry);
    EXPECT_NE(graph, nullptr) << json;
    return graph;
}

/// An instance of `asset` made with the story node classes, resolving graphs through `resolver`.
inline std::unique_ptr<flow::Graph> MakeGraph(const flow::GraphRef& asset,
                                              std::shared_ptr<const flow::ReferenceResolver> resolver = {}) {
    return flow::Graph::Create(asset, {&Talewind::NodeEditor::FlowNodes::FlowNodeRegistry(), std::move(resolver)});
}

/// The class name of a story node from its short name.
inline std::string Class(const std::string& shortName) {
    return std::string(Talewind::NodeEditor::FlowNodes::kClassPrefix) + shortName;
}

/// The value of a node's value output as T.
template <class T>
T Read(flow::FlowNode& node, const std::string& output = "Value") {
    auto* port = dynamic_cast<flow::ValueOutput<T>*>(node.GetOutputPort(output));
    EXPECT_NE(port, nullptr) << node.id() << " has no " << output;
    return port ? port->GetValue() : T{};
}

} // namespace flownodes_test
