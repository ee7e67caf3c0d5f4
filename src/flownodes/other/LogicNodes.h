#pragma once
// Nodes that join branches and combine values; they touch neither the game nor the saves. The joins
// keep what they counted for the life of the loaded graph: a new load starts afresh, a restart does not.
#include "flow/FlowNode.h"
#include "flow/NodeSettings.h"

#include <algorithm>
#include <string>
#include <utility>
#include <vector>

namespace Talewind::NodeEditor::FlowNodes::Other {

/// `count` numbered inputs, at least `Min`; the setting changes the ports.
template <int32_t Min>
class CountedNode : public flow::FlowNode {
public:
    int32_t Count() const { return count; }
    void SetCount(int32_t value) {
        count = std::max(Min, value);
        GatherPorts();
    }

protected:
    void ReadSettings(const flow::NodeSettings& settings) override {
        settings.Read("count", count);
        count = std::max(Min, count);
    }
    int32_t count = Min < 2 ? 0 : 2;
};

/// Flow inputs "0" .. "count-1" sharing one handler, then "Out".
class FlowJoinNode : public CountedNode<2> {
protected:
    void RegisterPorts() override;
    /// Whether this arrival goes on.
    virtual bool Passes() = 0;
    flow::FlowOutput* output = nullptr;
};

/// Fires once, on the count-th arrival (arrivals are counted, not inputs).
class AndFlowFlowNode : public FlowJoinNode {
public:
    std::string name() const override { return "AND (Flow)"; }
    std::string description() const override { return "Wait when ALL flow links is entered"; }
    int32_t InputCount() const { return inputCount; }

protected:
    bool Passes() override { return ++inputCount == count; }

private:
    int32_t inputCount = 0;
};

/// Fires on every arrival.
class OrFlowFlowNode : public FlowJoinNode {
public:
    std::string name() const override { return "OR (Flow)"; }
    std::string description() const override { return "Wait when ANY flow link is entered"; }

protected:
    bool Passes() override { return true; }
};

/// Fires on the first arrival only.
class XorFlowFlowNode : public FlowJoinNode {
public:
    std::string name() const override { return "XOR (Flow)"; }
    std::string description() const override { return "Wait when SOME flow links is entered"; }

protected:
    bool Passes() override { return !std::exchange(activated, true); }

private:
    bool activated = false;
};

/// Boolean inputs "0" .. "count-1" and "Value", which reads them afresh, in order, on every read.
class BoolCombinerNode : public CountedNode<2> {
protected:
    void RegisterPorts() override;
    /// The output from how many of the inputs read true.
    virtual bool Combine(size_t trueCount) const = 0;
    std::vector<flow::ValueInput<bool>*> inputs;
};

class AndFlowNode : public BoolCombinerNode {
public:
    std::string name() const override { return "AND"; }

protected:
    bool Combine(size_t trueCount) const override { return trueCount == inputs.size(); }
};

class OrFlowNode : public BoolCombinerNode {
public:
    std::string name() const override { return "OR"; }

protected:
    bool Combine(size_t trueCount) const override { return trueCount > 0; }
};

class XorFlowNode : public BoolCombinerNode {
public:
    std::string name() const override { return "XOR"; }

protected:
    bool Combine(size_t trueCount) const override { return trueCount == 1; }
};

/// On "In": the output of the first case equal to "Value" (ordinal; no text equals no text), else
/// "Default".
class SwitchStringFlowNode : public CountedNode<0> {
public:
    std::string description() const override { return "Switch on string"; }

protected:
    void RegisterPorts() override;

private:
    flow::ValueInput<flow::Text>* value = nullptr;
    flow::FlowOutput* output = nullptr;
    std::vector<flow::ValueInput<flow::Text>*> caseValues;
    std::vector<flow::FlowOutput*> caseOutputs;
};

} // namespace Talewind::NodeEditor::FlowNodes::Other
