/*
 * Keeps the one trace that the test nodes write to, and binds the class names used in graph JSON
 * to the node types that a registry can create.
 */
#include "TestNodes.h"

namespace flowtest {

// Built on first use and shared by the whole process; entries stay until a caller clears them.
std::vector<std::string>& Trace() {
    static std::vector<std::string> trace;
    return trace;
}

void RegisterTestNodes(flow::NodeRegistry& r) {
    r.Register<StartNode>("Test.StartNode");
    r.Register<StepNode>("Test.StepNode");
    r.Register<CounterNode>("Test.CounterNode");
    r.Register<ReadTextNode>("Test.ReadTextNode");
    r.Register<ReadFloatNode>("Test.ReadFloatNode");
    r.Register<WaitNode>("Test.WaitNode");
    r.Register<JoinNode>("Test.JoinNode");
    r.Register<SplitNode>("Test.SplitNode");
    r.Register<FinishNode>("Test.FinishNode");
    r.Register<ReadVariableNode>("Test.ReadVariableNode");
    r.Register<SubFlowNode>("Test.SubFlowNode");
    r.Register<JumpNode>("Test.JumpNode");
    r.Register<ValuesNode>("Test.ValuesNode");
    r.Register<RelayNode>("Test.RelayNode");
}

} // namespace flowtest
