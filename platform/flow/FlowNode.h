#pragma once
// The base of every node of a flow graph.
//
// A node is made by the node registry from its class name (or by hand and added to a graph), reads its
// stored settings (ReadSettings), then registers its ports (RegisterPorts). RegisterPorts runs again
// whenever GatherPorts is called (a setting that changes the ports changed): the old ports go, the new
// ones keep the connections of ports with the same name and kind. A node keeps pointers to the ports it
// registered; they stay valid until the next GatherPorts.
//
// Lifecycle hooks: OnGraphStarted after its graph started (entry nodes start their flow there),
// OnGraphStopped after it stopped. Deferred work (routines, timers, guarded callbacks) is tied to the
// graph instance's current run: stopping the graph cancels it.
#include "engine/Task.h"
#include "flow/Flow.h"
#include "flow/Ports.h"

#include <functional>
#include <memory>
#include <string>
#include <string_view>
#include <vector>

namespace flow {

class Graph;
class NodeSettings;

/// A pending one-shot timer; Cancel stops it (safe after it fired or its graph stopped).
class TimerHandle {
public:
    TimerHandle() = default;
    explicit TimerHandle(std::shared_ptr<engine::TaskCore> core) : _core(std::move(core)) {}
    void Cancel();
    /// True until it fired or was cancelled.
    bool isPending() const;

private:
    std::shared_ptr<engine::TaskCore> _core;
};

class FlowNode {
public:
    FlowNode() = default;
    virtual ~FlowNode();
    FlowNode(const FlowNode&) = delete;
    FlowNode& operator=(const FlowNode&) = delete;

    /// The graph instance the node belongs to (hasGraph() says whether it joined one yet).
    Graph& graph() const { return *_graph; }
    bool hasGraph() const { return _graph != nullptr; }
    /// The node's id in its graph file (or the one given when it was added by hand).
    const std::string& id() const { return _id; }
    /// The class name it was made from by the registry (empty for nodes made by hand).
    const std::string& className() const { return _className; }

    /// The title; error texts begin with it. Default: the last dot-separated part of the class name
    /// (the C++ class name for nodes made by hand).
    virtual std::string name() const;
    /// A longer text for editors; empty by default.
    virtual std::string description() const { return {}; }

    Status status() const { return _status; }
    void SetStatus(Status status) { _status = status; }

    FlowInput* AddFlowInput(std::string name, FlowInput::Handler handler);
    FlowOutput* AddFlowOutput(std::string name);
    /// A value input; its stored value is the graph's stored value for this port name, else `defaultValue`.
    template <class T>
    ValueInput<T>* AddValueInput(std::string name, T defaultValue = T{}) {
        auto port = std::make_unique<ValueInput<T>>(*this, std::move(name), std::move(defaultValue));
        ValueInput<T>* raw = port.get();
        AddInput(std::move(port));
        return raw;
    }
    /// A value output whose `getter` is evaluated on every read.
    template <class T>
    ValueOutput<T>* AddValueOutput(std::string name, std::function<T()> getter) {
        auto port = std::make_unique<ValueOutput<T>>(*this, std::move(name), std::move(getter));
        ValueOutput<T>* raw = port.get();
        AddOutput(std::move(port));
        return raw;
    }

    /// The first registered input (flow or value) or output with that name; nullptr when none.
    Port* GetInputPort(std::string_view name) const;
    Port* GetOutputPort(std::string_view name) const;
    /// The value of the value input `name` as T (converted when the port has another type that
    /// converts); `fallback` when no such input is registered.
    template <class T>
    T ReadInput(std::string_view name, T fallback = T{}) const {
        auto* port = dynamic_cast<ValueInputBase*>(GetInputPort(name));
        if (!port) return fallback;
        if (auto* typed = dynamic_cast<ValueInput<T>*>(port)) return typed->value();
        T out = fallback;
        ConvertAny(port->GetAny(), out);
        return out;
    }
    const std::vector<std::unique_ptr<Port>>& inputPorts() const { return _inputs; }
    const std::vector<std::unique_ptr<Port>>& outputPorts() const { return _outputs; }

    /// Registers the ports again (RegisterPorts), keeping connections by port name and kind.
    void GatherPorts();

    /// Ties an already started routine to the graph's run: cancelled when the graph stops (at once when
    /// it is not running).
    void StartRoutine(engine::Task<void> routine);
    /// Calls `onElapsed` after `seconds` of game time (unscaled when asked), unless the graph stopped
    /// first or the handle was cancelled.
    TimerHandle StartTimer(double seconds, std::function<void()> onElapsed, bool unscaled = false);
    /// Wraps a callback so that it runs only while the graph's current run goes on (a completion
    /// that arrives after the graph stopped or was destroyed does nothing).
    template <class F>
    auto Guard(F callback) const;

protected:
    /// Adds the node's ports, in order. Called when the node joins a graph and on every GatherPorts.
    virtual void RegisterPorts() {}
    /// Reads the node's stored settings; called once, before the first RegisterPorts.
    virtual void ReadSettings(const NodeSettings& settings) { (void)settings; }
    virtual void OnGraphStarted() {}
    virtual void OnGraphStopped() {}

private:
    friend class Graph;
    void AddInput(std::unique_ptr<Port> port);
    void AddOutput(std::unique_ptr<Port> port);
    void ApplyStoredValue(ValueInputBase& port);

    Graph* _graph = nullptr;
    std::string _id;
    std::string _className;
    Status _status = Status::Resting;
    bool _brokenAtLoad = false;
    const Json* _storedInputs = nullptr; // owned by the graph asset
    std::vector<std::unique_ptr<Port>> _inputs;
    std::vector<std::unique_ptr<Port>> _outputs;
};

/// The base of entry nodes: nodes that start a flow of their own (usually from OnGraphStarted).
class FlowEventNode : public FlowNode {};

} // namespace flow

#include "flow/Graph.h"

namespace flow {

template <class F>
auto FlowNode::Guard(F callback) const {
    std::weak_ptr<const void> run = _graph ? _graph->runToken() : std::weak_ptr<const void>();
    return [run, cb = std::move(callback)](auto&&... args) {
        if (run.expired()) return;
        cb(std::forward<decltype(args)>(args)...);
    };
}

} // namespace flow
