/*
 * Runs a graph nested under a node. Starting finds or makes the owner's instance for its asset,
 * makes it current, copies the mapped variables from the parent's blackboard and starts it.
 * Stopping and updating then act on that current instance and do nothing when it is not running.
 * The depth limit also bounds a graph that nests itself.
 */
#include "flow/GraphAssignable.h"

#include "engine/Debug.h"
#include "flow/FlowNode.h"

namespace flow {

// Both keys are required: at and get throw when one is missing or not text.
void from_json(const Json& j, VariableMapEntry& entry) {
    entry.parent = j.at("parent").get<std::string>();
    entry.child = j.at("child").get<std::string>();
}

void GraphAssignable::UpdateNested() { UpdateSubGraph(*this); }

namespace {

int Depth(const Graph& graph) {
    int depth = 0;
    for (const Graph* g = graph.parent(); g; g = g->parent()) ++depth;
    return depth;
}

void ApplyVariableMap(const std::vector<VariableMapEntry>& map, const Blackboard& from, Blackboard& to,
                      const FlowNode& node) {
    for (const VariableMapEntry& entry : map) {
        Variable* source = from.GetVariable(entry.parent);
        if (!source) {
            engine::Debug::LogWarning("flow: " + node.name() + ": no variable '" + entry.parent + "' to map to '" +
                                      entry.child + "'");
            continue;
        }
        Variable* target = to.GetVariable(entry.child);
        // When SetAny fails, or the child has no such variable, control falls through to
        // AddVariable, which uses the parent's type.
        if (target && target->SetAny(source->GetAny())) continue;
        if (target) {
            engine::Debug::LogWarning("flow: " + node.name() + ": variable '" + entry.parent + "' (" +
                                      RegisteredName(source->type()) + ") replaces '" + entry.child + "' (" +
                                      RegisteredName(target->type()) + ")");
        }
        to.AddVariable(entry.child, source->type(), source->GetAny());
    }
}

} // namespace

bool StartSubGraph(GraphAssignable& owner, engine::Component* agent, std::function<void(bool)> onFinish) {
    auto* node = dynamic_cast<FlowNode*>(&owner);
    GraphRef asset = owner.subGraph();
    if (!asset || !node || !node->hasGraph()) return false;
    Graph& parent = node->graph();
    // The graph to start sits one level below its parent: from depth 63 it gets 64 and passes,
    // from 64 it would get 65 and is refused.
    if (Depth(parent) + 1 > kMaxNestingDepth) {
        engine::Debug::LogError("flow: " + node->name() + ": graphs nest deeper than " +
                                std::to_string(kMaxNestingDepth) + "; '" + asset->name() + "' not started");
        node->SetStatus(Status::Error);
        return false;
    }
    std::unique_ptr<Graph>& slot = owner.instances()[asset];
    if (!slot) slot = Graph::Create(asset, parent.context(), &parent);
    Graph* instance = slot.get();
    owner.SetCurrentInstance(instance);
    // Start refuses a running graph, so the old run is ended first; its finish callback gets true
    // before the new values are copied in.
    if (instance->isRunning()) instance->Stop(true);
    ApplyVariableMap(owner.variablesMap(), parent.blackboard(), instance->blackboard(), *node);
    instance->Start(agent ? agent : parent.agent(), std::move(onFinish));
    return true;
}

void StopSubGraph(GraphAssignable& owner, bool success) {
    if (Graph* instance = owner.currentInstance(); instance && instance->isRunning()) instance->Stop(success);
}

void UpdateSubGraph(GraphAssignable& owner) {
    if (Graph* instance = owner.currentInstance(); instance && instance->isRunning()) instance->Update();
}

} // namespace flow
