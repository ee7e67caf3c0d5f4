#pragma once
// The framework's own nodes that read a blackboard variable: "flow.GetVariable<TYPE>" for the
// registered type names text, string, int, float and bool. Setting "variable": the parameter naming
// the variable ({"name": "BookId"}) or holding a value. Output "Value": the value now, on every read
// (the type's default while the variable is missing or does not convert).
#include "flow/BBParameter.h"
#include "flow/FlowNode.h"
#include "flow/NodeRegistry.h"
#include "flow/NodeSettings.h"

namespace flow {

template <class T>
class GetVariableNode final : public FlowNode {
public:
    BBParameter<T> variable;

protected:
    void ReadSettings(const NodeSettings& settings) override { settings.Read("variable", variable); }
    void RegisterPorts() override {
        AddValueOutput<T>("Value", [this] { return variable.Get(); });
    }
};

/// Registers the variable getters under "flow.GetVariable<text>" and the like.
void RegisterVariableNodes(NodeRegistry& registry);

} // namespace flow
