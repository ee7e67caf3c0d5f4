/*
 * Builds numbered ports from the count setting and gives them their shared behaviour: joins ask
 * the subclass whether an arrival passes, combiners hand it a tally, and the switch compares text.
 */
#include "flownodes/other/LogicNodes.h"

#include "foundation/utilities/Collections.h"

namespace Talewind::NodeEditor::FlowNodes::Other {

void FlowJoinNode::RegisterPorts() {
    for (int32_t i = 0; i < count; ++i) {
        AddFlowInput(std::to_string(i), [this](flow::Flow flow) {
            // Passes comes first because it may count the arrival; testing the port first could
            // skip that.
            if (Passes() && output) output->Call(flow);
        });
    }
    output = AddFlowOutput("Out");
}

void BoolCombinerNode::RegisterPorts() {
    inputs.clear();
    for (int32_t i = 0; i < count; ++i) inputs.push_back(AddValueInput<bool>(std::to_string(i)));
    AddValueOutput<bool>("Value", [this] {
        size_t trueCount = 0;
        // Reads every input without stopping early: true, false, true gives 2, so AND and XOR
        // yield false and OR true.
        for (const auto* input : inputs) trueCount += flow::ValueOf(input) ? 1 : 0;
        return Combine(trueCount);
    });
}

void SwitchStringFlowNode::RegisterPorts() {
    value = AddValueInput<flow::Text>("Value", flow::Text(std::string()));
    caseValues.clear();
    caseOutputs.clear();
    // Case values and outputs share their index, so both loops must use the same count. With cases
    // "a", "b", "b", the value "b" takes output 1.
    for (int32_t i = 0; i < count; ++i) caseValues.push_back(AddValueInput<flow::Text>(std::to_string(i), flow::Text(std::string())));
    for (int32_t i = 0; i < count; ++i) caseOutputs.push_back(AddFlowOutput(std::to_string(i)));
    output = AddFlowOutput("Default");
    AddFlowInput("In", [this](flow::Flow flow) {
        const flow::Text wanted = flow::ValueOf(value);
        const int index = Nimbrel::Utilities::IEnumerableExtensions::FindIndex(
            caseValues, [&wanted](const flow::ValueInput<flow::Text>* port) { return flow::ValueOf(port) == wanted; });
        if (index >= 0) {
            caseOutputs[static_cast<size_t>(index)]->Call(flow);
        } else if (output) {
            output->Call(flow);
        }
    });
}

} // namespace Talewind::NodeEditor::FlowNodes::Other
