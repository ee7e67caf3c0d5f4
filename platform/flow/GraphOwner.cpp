#include "flow/GraphOwner.h"

#include "engine/Task.h"
#include "flow/Ports.h"

namespace flow {

namespace {

// Keeps a graph whose own code is on the stack until the next frame's task phase.
engine::Task<void> DisposeLater(std::unique_ptr<Graph> graph) {
    co_await engine::NextFrame();
    graph.reset();
}

} // namespace

GraphOwner::GraphOwner(const GraphOwner& other)
    : engine::Component(other),
      graphAsset(other.graphAsset),
      startOnEnable(other.startOnEnable),
      _context(other._context),
      _variables(other._variables) {}

Graph* GraphOwner::graph() {
    if (!_instance && graphAsset) {
        _instance = Graph::Create(graphAsset, _context);
        for (auto& v : _variables) v.apply(_instance->blackboard(), v.name);
    }
    return _instance.get();
}

void GraphOwner::StartGraph(std::function<void(bool)> onFinish) {
    if (Graph* g = graph()) g->Start(this, std::move(onFinish));
}

void GraphOwner::StopGraph(bool success) {
    if (_instance) _instance->Stop(success);
}

void GraphOwner::OnEnable() {
    if (startOnEnable && graphAsset) StartGraph();
}

void GraphOwner::Update() {
    if (_instance) _instance->Update();
}

void GraphOwner::OnDisable() { Dispose(); }

void GraphOwner::OnDestroy() { Dispose(); }

void GraphOwner::Dispose() {
    if (!_instance) return;
    std::unique_ptr<Graph> graph = std::move(_instance);
    graph->Stop(false);
    if (IsInsideGraphCode()) {
        DisposeLater(std::move(graph));
    }
}

} // namespace flow
