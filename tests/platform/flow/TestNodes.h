#pragma once
// Small nodes that record what the framework does with them.
#include "flow/BBParameter.h"
#include "flow/FlowNode.h"
#include "flow/GraphAssignable.h"
#include "flow/NodeRegistry.h"
#include "flow/NodeSettings.h"

#include <string>
#include <vector>

namespace flowtest {

/// What the test nodes did, in order ("<id>" for a pass through a step node, "<id>=<value>" for a read).
std::vector<std::string>& Trace();

/// Entry: on graph start, fires "Default" with a fresh flow.
class StartNode : public flow::FlowEventNode {
protected:
    void RegisterPorts() override { _out = AddFlowOutput("Default"); }
    void OnGraphStarted() override {
        if (graph().isRunning()) _out->Call(flow::Flow::Fresh());
    }

private:
    flow::FlowOutput* _out = nullptr;
};

/// "in" records the node id and calls "out".
class StepNode : public flow::FlowNode {
protected:
    void RegisterPorts() override {
        AddFlowInput("in", [this](flow::Flow f) {
            Trace().push_back(id());
            _out->Call(f);
        });
        _out = AddFlowOutput("out");
    }

private:
    flow::FlowOutput* _out = nullptr;
};

/// "Value" gives 1, 2, 3... one more on every read.
class CounterNode : public flow::FlowNode {
public:
    int reads = 0;

protected:
    void RegisterPorts() override {
        AddValueOutput<int32_t>("Value", [this] { return ++reads; });
    }
};

/// "in" reads "Value" (text) and records "<id>=<text>", then calls "out".
class ReadTextNode : public flow::FlowNode {
public:
    flow::ValueInput<flow::Text>* value = nullptr;

protected:
    void RegisterPorts() override {
        AddFlowInput("in", [this](flow::Flow f) {
            Trace().push_back(id() + "=" + flow::ValueOf(value).value_or("<null>"));
            _out->Call(f);
        });
        value = AddValueInput<flow::Text>("Value", flow::Text(""));
        _out = AddFlowOutput("out");
    }

private:
    flow::FlowOutput* _out = nullptr;
};

/// "in" reads "Value" (float) and records it.
class ReadFloatNode : public flow::FlowNode {
public:
    flow::ValueInput<float>* value = nullptr;

protected:
    void RegisterPorts() override {
        AddFlowInput("in", [this](flow::Flow f) {
            Trace().push_back(id() + "=" + flow::ValueTraits<float>::ToText(flow::ValueOf(value)).value());
            _out->Call(f);
        });
        value = AddValueInput<float>("Value", 0.5f);
        _out = AddFlowOutput("out");
    }

private:
    flow::FlowOutput* _out = nullptr;
};

/// Waits "Seconds" (a setting) on a graph timer, then records "<id>:done" and calls "out".
class WaitNode : public flow::FlowNode {
public:
    float seconds = 1;
    flow::TimerHandle timer;

protected:
    void ReadSettings(const flow::NodeSettings& s) override { s.Read("seconds", seconds); }
    void RegisterPorts() override {
        AddFlowInput("in", [this](flow::Flow f) {
            SetStatus(flow::Status::Running);
            timer = StartTimer(seconds, [this, f] {
                Trace().push_back(id() + ":done");
                SetStatus(flow::Status::Success);
                _out->Call(f);
            });
        });
        _out = AddFlowOutput("out");
    }

private:
    flow::FlowOutput* _out = nullptr;
};

/// Counts arrivals at "0".."count-1"; fires "Out" once when all `count` have come.
class JoinNode : public flow::FlowNode {
public:
    int count = 2;
    int arrivals = 0;

protected:
    void ReadSettings(const flow::NodeSettings& s) override { s.Read("count", count); }
    void RegisterPorts() override {
        for (int i = 0; i < count; ++i) {
            AddFlowInput(std::to_string(i), [this](flow::Flow f) {
                if (++arrivals == count) _out->Call(f);
            });
        }
        _out = AddFlowOutput("Out");
    }

private:
    flow::FlowOutput* _out = nullptr;
};

/// Fires "a" then "b" with the same flow.
class SplitNode : public flow::FlowNode {
protected:
    void RegisterPorts() override {
        AddFlowInput("in", [this](flow::Flow f) {
            _a->Call(f);
            _b->Call(f);
        });
        _a = AddFlowOutput("a");
        _b = AddFlowOutput("b");
    }

private:
    flow::FlowOutput* _a = nullptr;
    flow::FlowOutput* _b = nullptr;
};

/// Stops its graph with success when reached.
class FinishNode : public flow::FlowNode {
protected:
    void RegisterPorts() override {
        AddFlowInput("in", [this](flow::Flow) {
            Trace().push_back(id() + ":finish");
            graph().Stop(true);
        });
    }
};

/// Records a blackboard text variable's value: "<id>:<name>=<value>".
class ReadVariableNode : public flow::FlowNode {
public:
    flow::BBParameter<flow::Text> variable;

protected:
    void ReadSettings(const flow::NodeSettings& s) override { s.Read("variable", variable); }
    void RegisterPorts() override {
        AddFlowInput("in", [this](flow::Flow f) {
            Trace().push_back(id() + ":" + variable.name + "=" + variable.Get().value_or("<null>"));
            _out->Call(f);
        });
        _out = AddFlowOutput("out");
    }

private:
    flow::FlowOutput* _out = nullptr;
};

/// Runs a nested graph: "In" starts SubGraph with the variable map; "Finished" fires when it stops.
class SubFlowNode : public flow::FlowNode, public flow::GraphAssignable {
public:
    flow::BBParameter<flow::GraphRef> SubGraph;
    std::vector<flow::VariableMapEntry> variablesMap_;
    flow::GraphInstances instances_;
    flow::Graph* currentInstance_ = nullptr;
    int ticks = 0;

    void UpdateNested() override {
        ++ticks;
        flow::GraphAssignable::UpdateNested();
    }

    flow::GraphRef subGraph() const override { return SubGraph.Get(); }
    void SetSubGraph(flow::GraphRef g) override { SubGraph.Set(std::move(g)); }
    flow::Graph* currentInstance() const override { return currentInstance_; }
    void SetCurrentInstance(flow::Graph* g) override { currentInstance_ = g; }
    flow::GraphInstances& instances() override { return instances_; }
    flow::BBParameter<flow::GraphRef>* subGraphParameter() override { return &SubGraph; }
    std::vector<flow::VariableMapEntry>& variablesMap() override { return variablesMap_; }

protected:
    void ReadSettings(const flow::NodeSettings& s) override {
        s.Read("SubGraph", SubGraph);
        s.Read("variablesMap", variablesMap_);
    }
    void RegisterPorts() override {
        AddFlowInput("In", [this](flow::Flow f) {
            SetStatus(flow::Status::Running);
            flow::StartSubGraph(*this, nullptr, Guard([this, f](bool success) {
                Trace().push_back(id() + (success ? ":nested done" : ":nested failed"));
                SetStatus(flow::Status::Resting);
                _finished->Call(f);
            }));
        });
        _finished = AddFlowOutput("Finished");
    }

private:
    flow::FlowOutput* _finished = nullptr;
};

/// "in" moves its "out" to the flow input "in" of the node whose id is the setting "target", then
/// calls "out".
class JumpNode : public flow::FlowNode {
public:
    std::string target;

protected:
    void ReadSettings(const flow::NodeSettings& s) override { s.Read("target", target); }
    void RegisterPorts() override {
        AddFlowInput("in", [this](flow::Flow f) {
            if (flow::FlowNode* node = graph().FindNode(target)) {
                if (auto* in = dynamic_cast<flow::FlowInput*>(node->GetInputPort("in"))) {
                    _out->DisconnectAll();
                    _out->Connect(*in);
                }
            }
            _out->Call(f);
        });
        _out = AddFlowOutput("out");
    }

private:
    flow::FlowOutput* _out = nullptr;
};

/// "count" text inputs "Value {n}" and a text output "Joined" giving them joined with '+'.
class ValuesNode : public flow::FlowNode {
public:
    int count = 0;
    std::vector<flow::ValueInput<flow::Text>*> values;

    void SetCount(int n) {
        count = n;
        GatherPorts();
    }

protected:
    void ReadSettings(const flow::NodeSettings& s) override { s.Read("count", count); }
    void RegisterPorts() override {
        values.clear();
        for (int i = 0; i < count; ++i) values.push_back(AddValueInput<flow::Text>("Value " + std::to_string(i), flow::Text("")));
        AddValueOutput<flow::Text>("Joined", [this] {
            std::string out;
            for (auto* v : values) out += (out.empty() ? "" : "+") + v->value().value_or("<null>");
            return flow::Text(out);
        });
    }
};

/// "Value" passes its int input through (for chains and cycles of value ports).
class RelayNode : public flow::FlowNode {
protected:
    void RegisterPorts() override {
        auto* in = AddValueInput<int32_t>("In", 7);
        AddValueOutput<int32_t>("Value", [in] { return in->value() + 1; });
    }
};

/// Registers every test node under "Test.<Name>".
void RegisterTestNodes(flow::NodeRegistry& registry);

} // namespace flowtest
