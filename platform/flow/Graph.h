#pragma once
// A running instance of a graph asset: its own nodes, ports, connections and blackboard. Rewiring a
// port at run time changes this instance only; state that nodes keep lives as long as the instance.
//
// Start: the graph runs (statuses reset to Resting, except nodes broken at load, which stay in Error),
// then every node hears OnGraphStarted in node order. Update: nodes that own nested graphs advance them.
// Stop: nested graphs stop first, deferred work of the run is cancelled, nodes hear OnGraphStopped,
// then the start's finish callback and the finished event get the success flag.
#include "engine/Component.h"
#include "engine/Event.h"
#include "flow/Blackboard.h"
#include "flow/GraphAsset.h"

#include <functional>
#include <memory>
#include <string>
#include <string_view>
#include <vector>

namespace flow {

class FlowNode;
class NodeRegistry;
class GraphAssignable;

/// What instances need besides their asset; nested instances inherit their parent's.
struct GraphContext {
    const NodeRegistry* registry = nullptr; // the default registry when null
    std::shared_ptr<const ReferenceResolver> resolver;
};

class Graph {
public:
    /// An empty graph, for nodes added by hand.
    explicit Graph(std::string name, GraphContext context = {});
    ~Graph();
    Graph(const Graph&) = delete;
    Graph& operator=(const Graph&) = delete;

    /// Builds an instance of `asset`: variables from their stored values, nodes made by class name with
    /// their settings read and ports registered, stored input values set, connections made. Problems
    /// are logged (prefixed "flow: graph '<name>': ") and kept in loadErrors(); the graph is built
    /// without the broken parts, and a node with a bad setting or stored value shows Error.
    static std::unique_ptr<Graph> Create(GraphRef asset, GraphContext context = {}, Graph* parent = nullptr);

    /// The graph's asset name.
    const std::string& name() const { return _name; }
    /// The asset it was made from (null for graphs built by hand).
    const GraphRef& asset() const { return _asset; }
    const GraphContext& context() const { return _context; }
    const ReadContext& readContext() const { return _readContext; }
    Blackboard& blackboard() { return _blackboard; }
    const Blackboard& blackboard() const { return _blackboard; }
    /// The graph that started this one nested under a node; null for a top graph.
    Graph* parent() const { return _parent; }
    const std::vector<std::string>& loadErrors() const { return _loadErrors; }

    /// Nodes in file order, then those added by hand.
    const std::vector<std::unique_ptr<FlowNode>>& allNodes() const { return _nodes; }
    FlowNode* FindNode(std::string_view id) const;
    /// The first node in order that is a T and satisfies `match`.
    template <class T, class Match>
    T* FindNode(Match&& match) const {
        for (auto& n : _nodes) {
            if (auto* t = dynamic_cast<T*>(n.get()); t && match(*t)) return t;
        }
        return nullptr;
    }
    /// Adds a node made by hand: it joins the graph and registers its ports. Returns it.
    FlowNode* AddNode(std::unique_ptr<FlowNode> node, std::string id = {});
    template <class T, class... Args>
    T* AddNode(Args&&... args) {
        return static_cast<T*>(AddNode(std::make_unique<T>(std::forward<Args>(args)...)));
    }
    /// Connects an output port to an input port of the same kind (flow or value); false with an
    /// error logged when a port is missing, the kinds differ or the value types do not convert.
    bool Connect(FlowNode& from, std::string_view output, FlowNode& to, std::string_view input);

    /// The component the graph runs on (its owner's, or the one a nested start named); may be null.
    engine::Component* agent() const { return _agent.Get(); }
    bool isRunning() const { return _running; }
    /// Starts the graph on `agent`; `onFinish` gets the success flag when it stops. A running graph is
    /// not started again (warning).
    void Start(engine::Component* agent = nullptr, std::function<void(bool)> onFinish = {});
    /// Stops a running graph (nothing when it is not running).
    void Stop(bool success = true);
    /// One tick: advances the nested graphs of running nodes. Called by the owner every frame.
    void Update();

    /// Fired after a stop with the success flag.
    engine::Event<bool> finished;

    /// Alive while the current run goes on; Guard callbacks hold it weakly.
    std::weak_ptr<const void> runToken() const { return _runToken; }
    /// Ties a started routine to the current run (cancelled at once when not running).
    void AddRoutine(engine::Task<void> routine);
    /// Routines and timers of the current run that have not finished.
    size_t pendingRoutineCount() const;

private:
    friend class FlowNode;
    friend class NodeSettings;
    void Build();
    void BuildVariables();
    void BuildNode(const GraphAsset::NodeRecord& record);
    void BuildConnections();
    void Join(FlowNode& node, std::string id);
    void LoadError(const std::string& text);
    void NodeError(FlowNode& node, const std::string& text);
    void CancelRoutines();
    void StopNested(bool success);

    std::string _name;
    GraphRef _asset;
    GraphContext _context;
    ReadContext _readContext;
    Graph* _parent = nullptr;
    Blackboard _blackboard;
    std::vector<std::unique_ptr<FlowNode>> _nodes;
    std::vector<FlowNode*> _byRecord; // node of each asset record (null when not made)
    std::vector<GraphAssignable*> _nestedOwners;
    std::vector<std::string> _loadErrors;
    engine::ObjectRef<engine::Component> _agent;
    bool _running = false;
    std::shared_ptr<const void> _runToken;
    std::function<void(bool)> _onFinish;
    std::vector<std::shared_ptr<engine::TaskCore>> _routines;
    std::shared_ptr<bool> _alive = std::make_shared<bool>(true);
};

} // namespace flow
