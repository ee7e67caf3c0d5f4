#pragma once
// Binding a node's blackboard parameter to a variable of its graph, adding the variable when the graph
// has none of that name and type.
#include "flow/BBParameter.h"
#include "flow/Graph.h"

#include <string>

namespace Talewind::NodeEditor::FlowNodes::Utilities {

class GraphExtension {
public:
    /// Looks up the variable `name` of T in the graph's blackboard, adds it with `def` when missing,
    /// and makes `parameter` read it.
    template <class T>
    static void ConnectBBParameter(flow::Graph& graph, flow::BBParameter<T>& parameter, const std::string& name, T def) {
        flow::Blackboard& blackboard = graph.blackboard();
        flow::Variable* variable = blackboard.GetVariable(name, typeid(T));
        if (!variable) variable = blackboard.AddVariable<T>(name, std::move(def));
        parameter.useBlackboard = true;
        parameter.SetBlackboard(&blackboard);
        parameter.name = variable ? variable->name() : name;
    }
};

} // namespace Talewind::NodeEditor::FlowNodes::Utilities
