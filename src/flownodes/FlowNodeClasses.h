#pragma once
// The story node classes under the full class names that graph files use
// ("Talewind.NodeEditor.FlowNodes.TextBlockFlowNode"), with the framework's variable getters; a node's
// default title is the last part of its class name.
#include "flow/NodeRegistry.h"

#include <string>
#include <string_view>

namespace Talewind::NodeEditor::FlowNodes {

/// The namespace of the class names, with its trailing dot.
inline constexpr std::string_view kClassPrefix = "Talewind.NodeEditor.FlowNodes.";

/// Adds every story node class (and the value types their graphs declare: "ConfigData") to `registry`.
void RegisterFlowNodes(flow::NodeRegistry& registry);

/// A registry filled by RegisterFlowNodes once; what the game's graphs are made with.
const flow::NodeRegistry& FlowNodeRegistry();

} // namespace Talewind::NodeEditor::FlowNodes
