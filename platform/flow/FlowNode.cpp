/*
 * Implements a node's ports and its deferred work. Each value input takes its stored value from
 * the graph asset as it is registered. GatherPorts rebuilds the ports by noting their links as
 * names, dropping them, calling RegisterPorts and linking again. Routines and timers are handed to
 * the graph, which cancels them when it stops.
 */
#include "flow/FlowNode.h"

#include "engine/Debug.h"
#include "flow/Graph.h"

#include <typeinfo>

namespace flow {

void TimerHandle::Cancel() {
    if (_core) engine::TaskScheduler::Cancel(_core);
}

bool TimerHandle::isPending() const { return _core && !_core->done; }

FlowNode::~FlowNode() {
    // Outputs first, so inputs of this node never see a dangling source while it goes.
    _outputs.clear();
    _inputs.clear();
}

std::string FlowNode::name() const {
    std::string full = _className.empty() ? TypeNameOf(typeid(*this)) : _className;
    // Cuts at the last dot or colon, so "a.b.Log" and "a::Log" both give "Log"; a name with
    // neither stays whole.
    size_t cut = full.find_last_of(".:");
    return cut == std::string::npos ? full : full.substr(cut + 1);
}

FlowInput* FlowNode::AddFlowInput(std::string name, FlowInput::Handler handler) {
    auto port = std::make_unique<FlowInput>(*this, std::move(name), std::move(handler));
    // Taken before the move. The port stays on the heap, so this pointer survives growth of the
    // vector.
    FlowInput* raw = port.get();
    AddInput(std::move(port));
    return raw;
}

FlowOutput* FlowNode::AddFlowOutput(std::string name) {
    auto port = std::make_unique<FlowOutput>(*this, std::move(name));
    FlowOutput* raw = port.get();
    AddOutput(std::move(port));
    return raw;
}

void FlowNode::AddInput(std::unique_ptr<Port> port) {
    // Runs on every registration, so a port rebuilt by GatherPorts starts from the asset's stored
    // value again, not from what the old port held.
    if (auto* value = dynamic_cast<ValueInputBase*>(port.get())) ApplyStoredValue(*value);
    _inputs.push_back(std::move(port));
}

void FlowNode::AddOutput(std::unique_ptr<Port> port) { _outputs.push_back(std::move(port)); }

void FlowNode::ApplyStoredValue(ValueInputBase& port) {
    // Nodes added by hand have no stored inputs and keep the defaults they register.
    if (!_storedInputs || !_storedInputs->is_object()) return;
    auto it = _storedInputs->find(port.name());
    if (it == _storedInputs->end()) return;
    std::string error;
    if (port.SetStoredJson(*it, _graph->readContext(), error)) return;
    _graph->NodeError(*this, "node '" + _id + "' (" + name() + "): stored value of input '" + port.name() +
                                 "': " + error + "; keeps its default");
}

Port* FlowNode::GetInputPort(std::string_view name) const {
    for (auto& p : _inputs) {
        if (p->name() == name) return p.get();
    }
    return nullptr;
}

Port* FlowNode::GetOutputPort(std::string_view name) const {
    for (auto& p : _outputs) {
        if (p->name() == name) return p.get();
    }
    return nullptr;
}

namespace {

// One connection, noted so that it outlives this node's ports. The peer is held as a node plus a
// port name, which also works when the peer is this node and its ports are replaced too.
struct SavedLink {
    bool fromOutput;      // the saved port is an output of this node
    std::string port;     // this node's port name
    PortKind kind;
    FlowNode* peer;
    std::string peerPort;
};

void SaveLinks(const FlowNode& node, std::vector<SavedLink>& links) {
    for (auto& p : node.outputPorts()) {
        if (auto* f = dynamic_cast<FlowOutput*>(p.get()); f && f->target()) {
            links.push_back({true, f->name(), PortKind::FlowOutput, &f->target()->node(), f->target()->name()});
        } else if (auto* v = dynamic_cast<ValueOutputBase*>(p.get())) {
            for (ValueInputBase* t : v->targets()) {
                links.push_back({true, v->name(), PortKind::ValueOutput, &t->node(), t->name()});
            }
        }
    }
    for (auto& p : node.inputPorts()) {
        if (auto* f = dynamic_cast<FlowInput*>(p.get())) {
            for (FlowOutput* s : f->sources()) {
                // A link from the node to itself was noted from its output side already; noting it
                // here as well would restore it twice.
                if (&s->node() != &node) links.push_back({false, f->name(), PortKind::FlowInput, &s->node(), s->name()});
            }
        } else if (auto* v = dynamic_cast<ValueInputBase*>(p.get()); v && v->source() && &v->source()->node() != &node) {
            links.push_back({false, v->name(), PortKind::ValueInput, &v->source()->node(), v->source()->name()});
        }
    }
}

void RestoreLink(FlowNode& node, const SavedLink& link) {
    Port* mine = link.fromOutput ? node.GetOutputPort(link.port) : node.GetInputPort(link.port);
    Port* peer = link.fromOutput ? link.peer->GetInputPort(link.peerPort) : link.peer->GetOutputPort(link.peerPort);
    // The link is dropped when either name is gone, or when this node's port of that name is now
    // of another kind, such as a value where a flow was.
    if (!mine || !peer || mine->kind() != link.kind) return;
    FlowOutput* fo = dynamic_cast<FlowOutput*>(link.fromOutput ? mine : peer);
    FlowInput* fi = dynamic_cast<FlowInput*>(link.fromOutput ? peer : mine);
    if (fo && fi) {
        fo->Connect(*fi);
        return;
    }
    auto* vo = dynamic_cast<ValueOutputBase*>(link.fromOutput ? mine : peer);
    auto* vi = dynamic_cast<ValueInputBase*>(link.fromOutput ? peer : mine);
    std::string error;
    if (vo && vi) vi->Connect(*vo, error);
}

} // namespace

void FlowNode::GatherPorts() {
    std::vector<SavedLink> links;
    // Must come before the clears, because the links are read from the ports. On the first call,
    // from Graph::Join, there are usually none.
    SaveLinks(*this, links);
    _outputs.clear();
    _inputs.clear();
    RegisterPorts();
    for (const SavedLink& link : links) RestoreLink(*this, link);
}

void FlowNode::StartRoutine(engine::Task<void> routine) {
    if (_graph) {
        _graph->AddRoutine(std::move(routine));
    } else if (routine.state()) {
        // Without a graph there is no run to tie the routine to, so it is cancelled instead of
        // running on unowned.
        engine::TaskScheduler::Cancel(routine.state());
    }
}

namespace {

// Parameters are taken by value because the coroutine frame keeps them; references could dangle
// once StartTimer has returned.
engine::Task<void> RunTimer(double seconds, bool unscaled, std::function<void()> onElapsed) {
    co_await engine::Delay(seconds, unscaled);
    if (onElapsed) onElapsed();
}

} // namespace

TimerHandle FlowNode::StartTimer(double seconds, std::function<void()> onElapsed, bool unscaled) {
    engine::Task<void> timer = RunTimer(seconds, unscaled, std::move(onElapsed));
    // Shares the task's state before the task is moved away, so the handle can still cancel the
    // timer.
    TimerHandle handle(timer.state());
    StartRoutine(std::move(timer));
    return handle;
}

} // namespace flow
