/*
 * Turns a graph asset into live nodes and runs them. Create builds the variables, then the nodes,
 * then the connections; a part that fails is logged, kept in the load errors and skipped or left
 * at its default, so a graph still results. Start opens a run with a new token. Stop closes it by
 * dropping the token, stopping nested graphs and cancelling routines, and only then tells the
 * nodes, the finish callback and the listeners.
 */
#include "flow/Graph.h"

#include "engine/Debug.h"
#include "flow/FlowNode.h"
#include "flow/GraphAssignable.h"
#include "flow/NodeRegistry.h"
#include "flow/NodeSettings.h"

namespace flow {

Graph::Graph(std::string name, GraphContext context) : _name(std::move(name)), _context(std::move(context)) {
    // Reads the member, as the parameter has been moved from.
    _readContext.resolver = _context.resolver.get();
}

Graph::~Graph() {
    *_alive = false;
    // Unlike Stop, destruction calls neither OnGraphStopped nor the finish callback. Routines and
    // the token go first, so that deferred work is cut off before the nodes are destroyed.
    CancelRoutines();
    _runToken.reset();
    // Nested instances go with their nodes; ports disconnect themselves as nodes go.
    _nestedOwners.clear();
    _nodes.clear();
}

std::unique_ptr<Graph> Graph::Create(GraphRef asset, GraphContext context, Graph* parent) {
    if (!asset) return nullptr;
    auto graph = std::make_unique<Graph>(asset->name(), std::move(context));
    // Moved only after its name was read. The nodes keep pointers to stored inputs inside the
    // asset, so the graph holds on to it.
    graph->_asset = std::move(asset);
    graph->_parent = parent;
    graph->Build();
    return graph;
}

void Graph::Build() {
    BuildVariables();
    _nodes.reserve(_asset->nodes().size());
    _byRecord.reserve(_asset->nodes().size());
    for (const auto& record : _asset->nodes()) BuildNode(record);
    BuildConnections();
}

void Graph::BuildVariables() {
    for (const auto& record : _asset->variables()) {
        const TypeInfo* info = TypeRegistry::Find(record.type);
        if (!info) {
            LoadError("variable '" + record.name + "' has an unknown type '" + record.type + "'; skipped");
            continue;
        }
        // When two records share a name, the later one replaces the earlier variable.
        Variable* var = _blackboard.AddVariable(record.name, info->type);
        std::string error;
        if (var && !record.value.is_null() && !var->SetJson(record.value, _readContext, error)) {
            LoadError("variable '" + record.name + "' (" + record.type + "): " + error + "; keeps its default");
        }
    }
}

void Graph::BuildNode(const GraphAsset::NodeRecord& record) {
    const NodeRegistry& registry = _context.registry ? *_context.registry : NodeRegistry::Default();
    std::unique_ptr<FlowNode> node = record.known ? registry.Create(record.className) : nullptr;
    if (!node) {
        if (record.known) LoadError("unknown node class '" + record.className + "' (node '" + record.id + "')");
        // The null entry keeps _byRecord in step with the asset's node list, since connections
        // refer to nodes by index. If record 1 of three fails, record 2 is still found at index 2.
        _byRecord.push_back(nullptr);
        return;
    }
    FlowNode& n = *node;
    n._className = record.className;
    n._storedInputs = &record.inputs;
    _nodes.push_back(std::move(node));
    _byRecord.push_back(&n);
    // Join sets both again, but ReadSettings runs before it and an override may already use
    // graph() or id().
    n._graph = this;
    n._id = record.id;
    NodeSettings settings(record.settings, n, *this);
    n.ReadSettings(settings);
    Join(n, record.id);
}

void Graph::Join(FlowNode& node, std::string id) {
    node._graph = this;
    node._id = std::move(id);
    // Needs _graph to be set, because applying a stored value uses the graph's read context and
    // reports errors through it.
    node.GatherPorts();
    if (auto* nested = dynamic_cast<GraphAssignable*>(&node)) _nestedOwners.push_back(nested);
}

void Graph::BuildConnections() {
    for (const auto& c : _asset->connections()) {
        FlowNode* from = _byRecord[c.from];
        FlowNode* to = _byRecord[c.to];
        if (!from || !to) {
            const auto& nodes = _asset->nodes();
            // When both ends are missing, the text names the source node.
            LoadError("dangling connection " + nodes[c.from].id + "." + c.output + " -> " + nodes[c.to].id + "." +
                      c.input + ": node '" + nodes[from ? c.to : c.from].id + "' was not made; skipped");
            continue;
        }
        Connect(*from, c.output, *to, c.input);
    }
}

FlowNode* Graph::AddNode(std::unique_ptr<FlowNode> node, std::string id) {
    if (!node) return nullptr;
    FlowNode* raw = node.get();
    _nodes.push_back(std::move(node));
    // A node added while Start is still walking the list gets its OnGraphStarted from that walk;
    // one added later in the run waits for the next Start.
    Join(*raw, std::move(id));
    return raw;
}

// Ids are not checked for duplicates when nodes join; the one added first is found.
FlowNode* Graph::FindNode(std::string_view id) const {
    for (auto& n : _nodes) {
        if (n->id() == id) return n.get();
    }
    return nullptr;
}

bool Graph::Connect(FlowNode& from, std::string_view output, FlowNode& to, std::string_view input) {
    auto label = [&] { return from.id() + "." + std::string(output) + " -> " + to.id() + "." + std::string(input); };
    Port* out = from.GetOutputPort(output);
    Port* in = to.GetInputPort(input);
    if (!out || !in) {
        // When both ports are missing, only the output is reported.
        LoadError("connection " + label() + ": node '" + (out ? to.id() : from.id()) + "' (" +
                  (out ? to.name() : from.name()) + ") has no " + (out ? "input" : "output") + " '" +
                  std::string(out ? input : output) + "'; skipped");
        return false;
    }
    if (auto* flowOut = dynamic_cast<FlowOutput*>(out)) {
        auto* flowIn = dynamic_cast<FlowInput*>(in);
        if (!flowIn) {
            LoadError("connection " + label() + ": a flow output cannot feed a value input; skipped");
            return false;
        }
        // A flow output leads to one input. The first connection wins, so the order in the asset
        // decides which of two is kept.
        if (flowOut->isConnected()) {
            LoadError("connection " + label() + ": the output is connected already; skipped");
            return false;
        }
        flowOut->Connect(*flowIn);
        return true;
    }
    auto* valueOut = dynamic_cast<ValueOutputBase*>(out);
    auto* valueIn = dynamic_cast<ValueInputBase*>(in);
    if (!valueOut || !valueIn) {
        LoadError("connection " + label() + ": a value output cannot call a flow input; skipped");
        return false;
    }
    if (valueIn->isConnected()) {
        LoadError("connection " + label() + ": the input is connected already; skipped");
        return false;
    }
    std::string error;
    if (!valueIn->Connect(*valueOut, error)) {
        // The refusals above only log; a value that does not fit also marks the receiving node as
        // broken.
        NodeError(to, "connection " + label() + ": " + error + "; skipped");
        return false;
    }
    return true;
}

void Graph::LoadError(const std::string& text) {
    std::string message = "flow: graph '" + _name + "': " + text;
    engine::Debug::LogError(message);
    _loadErrors.push_back(std::move(message));
}

void Graph::NodeError(FlowNode& node, const std::string& text) {
    LoadError(text);
    // Kept apart from the status, which Start resets, so that the node shows Error again in every
    // run.
    node._brokenAtLoad = true;
    node.SetStatus(Status::Error);
}

void Graph::Start(engine::Component* agent, std::function<void(bool)> onFinish) {
    if (_running) {
        engine::Debug::LogWarning("flow: graph '" + _name + "' is running already");
        return;
    }
    GraphCodeScope scope;
    _running = true;
    _agent = agent;
    _onFinish = std::move(onFinish);
    // Callbacks guarded in an earlier run hold a weak pointer to that run's token, so they stay
    // dead even after a restart.
    _runToken = std::make_shared<int>(0);
    for (auto& n : _nodes) n->SetStatus(n->_brokenAtLoad ? Status::Error : Status::Resting);
    // A node may stop the graph or add nodes while it starts; walk by index and stop early.
    for (size_t i = 0; i < _nodes.size() && _running; ++i) _nodes[i]->OnGraphStarted();
}

void Graph::Stop(bool success) {
    if (!_running) return;
    GraphCodeScope scope;
    // Cleared before any hook runs: a nested call to Stop then returns at once, and AddRoutine
    // cancels whatever a node tries to start from OnGraphStopped.
    _running = false;
    _runToken.reset();
    StopNested(success);
    CancelRoutines();
    std::weak_ptr<bool> alive = _alive;
    for (size_t i = 0; i < _nodes.size(); ++i) _nodes[i]->OnGraphStopped();
    // Moved to a local because the callback may start the graph again, which sets a new _onFinish,
    // or destroy the graph and its members.
    auto onFinish = std::move(_onFinish);
    _onFinish = nullptr;
    if (onFinish) onFinish(success);
    if (alive.expired()) return; // the callback disposed of this graph
    engine::Event<bool> listeners = finished; // listeners may dispose of the graph
    listeners.Invoke(success);
}

void Graph::StopNested(bool success) {
    for (GraphAssignable* owner : _nestedOwners) {
        for (auto& [asset, instance] : owner->instances()) {
            if (instance && instance->isRunning()) instance->Stop(success);
        }
    }
}

void Graph::Update() {
    if (!_running) return;
    GraphCodeScope scope;
    // _running is tested at each step, since updating one nested graph may stop this one.
    for (size_t i = 0; i < _nestedOwners.size() && _running; ++i) _nestedOwners[i]->UpdateNested();
}

void Graph::AddRoutine(engine::Task<void> routine) {
    auto core = routine.state();
    if (!core || core->done) return;
    if (!_running) {
        engine::TaskScheduler::Cancel(core);
        return;
    }
    // Clears out finished routines so the list does not grow through a long run. Between additions
    // finished ones remain, which is why pendingRoutineCount skips them.
    std::erase_if(_routines, [](const std::shared_ptr<engine::TaskCore>& c) { return c->done; });
    _routines.push_back(std::move(core));
}

size_t Graph::pendingRoutineCount() const {
    size_t n = 0;
    for (auto& c : _routines) n += c->done ? 0 : 1;
    return n;
}

void Graph::CancelRoutines() {
    // Walks a local list, so a cancellation that leads back into this graph cannot change it
    // midway.
    auto routines = std::move(_routines);
    _routines.clear();
    for (auto& c : routines) engine::TaskScheduler::Cancel(c);
}

} // namespace flow
