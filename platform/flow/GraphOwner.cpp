#include "flow/GraphOwner.h"

#include "engine/GameObject.h"
#include "engine/Task.h"
#include "engine/Transform.h"
#include "flow/Ports.h"

namespace flow {

namespace {

// Keeps a graph whose own code is on the stack until the next frame's task phase.
engine::Task<void> DisposeLater(std::unique_ptr<Graph> graph) {
    co_await engine::NextFrame();
    graph.reset();
}

// Object ids name the owner's own game object (".") or a descendant by name or "a/b" path first, so
// copies of one template each find their own objects; other ids and everything else go to `inner`.
class OwnerResolver final : public ReferenceResolver {
public:
    OwnerResolver(engine::GameObject* root, std::shared_ptr<const ReferenceResolver> inner)
        : _root(root), _inner(std::move(inner)) {}

    engine::Object* ResolveObject(std::string_view id) const override {
        if (engine::GameObject* root = _root.Get()) {
            if (id == ".") return root;
            if (engine::Transform* t = root->transform()->Find(id)) return t->gameObject();
        }
        return _inner ? _inner->ResolveObject(id) : nullptr;
    }
    std::any ResolveAsset(std::type_index type, std::string_view id) const override {
        return _inner ? _inner->ResolveAsset(type, id) : std::any();
    }
    GraphRef ResolveGraph(std::string_view name) const override { return _inner ? _inner->ResolveGraph(name) : nullptr; }

private:
    engine::ObjectRef<engine::GameObject> _root;
    std::shared_ptr<const ReferenceResolver> _inner;
};

} // namespace

GraphOwner::GraphOwner(const GraphOwner& other)
    : engine::Component(other),
      graphAsset(other.graphAsset),
      startOnEnable(other.startOnEnable),
      _context(other._context),
      _variables(other._variables) {}

Graph* GraphOwner::graph() {
    if (!_instance && graphAsset) {
        GraphContext context = _context;
        context.resolver = std::make_shared<OwnerResolver>(gameObject(), _context.resolver);
        _instance = Graph::Create(graphAsset, context);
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
