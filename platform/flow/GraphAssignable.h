#pragma once
// The contract of a node that owns a nested graph. The node keeps the state (the sub-graph asset, the
// instance made per sub-graph, the running one, the variable map) and exposes it through these slots;
// StartSubGraph, StopSubGraph and UpdateSubGraph do the work over them.
//
// Variable map: before each nested start, every entry copies the parent graph's variable `parent`
// into the nested graph's variable `child` (added with the parent's type when the child has none;
// converted when the two types differ and convert).
#include "flow/BBParameter.h"
#include "flow/Graph.h"

#include <functional>
#include <map>
#include <memory>
#include <string>
#include <vector>

namespace flow {

struct VariableMapEntry {
    std::string parent;
    std::string child;
    bool operator==(const VariableMapEntry&) const = default;
};
void from_json(const Json& j, VariableMapEntry& entry);

/// The nested instances of a node, one per sub-graph asset.
using GraphInstances = std::map<GraphRef, std::unique_ptr<Graph>>;

class GraphAssignable {
public:
    virtual ~GraphAssignable() = default;
    /// 1-2: the sub-graph asset to run.
    virtual GraphRef subGraph() const = 0;
    virtual void SetSubGraph(GraphRef graph) = 0;
    /// 3: the running (or last run) nested instance; not owned (instances() owns it).
    virtual Graph* currentInstance() const = 0;
    virtual void SetCurrentInstance(Graph* instance) = 0;
    /// 4: the instances made so far, kept for the node's lifetime.
    virtual GraphInstances& instances() = 0;
    /// 5: the parameter that holds the sub-graph, for editors; null when the node has none.
    virtual BBParameter<GraphRef>* subGraphParameter() = 0;
    /// 6: the parent-to-child variable map.
    virtual std::vector<VariableMapEntry>& variablesMap() = 0;
    /// 7: per-update tick; by default advances the running nested graph.
    virtual void UpdateNested();
};

/// Starts the node's sub-graph nested under it, on `agent` (the parent graph's agent when null):
/// takes or makes the instance for the asset, sets it current, applies the variable map and starts it
/// (stopping it first when it still runs). `onFinish` gets the success flag when the nested graph stops.
/// False (nothing started) when no sub-graph is set or the node is not in a graph.
bool StartSubGraph(GraphAssignable& owner, engine::Component* agent, std::function<void(bool)> onFinish = {});
/// Stops the running nested graph, if any.
void StopSubGraph(GraphAssignable& owner, bool success = true);
/// Advances the running nested graph, if any.
void UpdateSubGraph(GraphAssignable& owner);

/// Deepest nesting of graphs started under nodes; a deeper start is refused with an error.
inline constexpr int kMaxNestingDepth = 64;

} // namespace flow
