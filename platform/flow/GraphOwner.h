#pragma once
// The component that runs a graph on its game object. It makes an instance of its graph asset, fills
// the variables set on it, starts it when enabled (startOnEnable), ticks it (and through it the nested
// graphs) in every Update, and stops and disposes of the instance when disabled or destroyed. A new
// enable makes a fresh instance.
#include "engine/Component.h"
#include "flow/Graph.h"
#include "flow/NodeRegistry.h"

#include <any>
#include <functional>
#include <memory>
#include <string>
#include <utility>
#include <vector>

namespace flow {

class GraphOwner : public engine::Component {
public:
    GraphOwner() = default;
    /// A copy has the same settings and variables and no instance.
    GraphOwner(const GraphOwner& other);

    /// The graph to run.
    GraphRef graphAsset;
    /// Start the graph when the component is enabled.
    bool startOnEnable = true;

    /// The registry nodes are made with (the default when null); not owned.
    void SetRegistry(const NodeRegistry* registry) { _context.registry = registry; }
    /// Resolves the references stored in the graph (scene objects, configuration, graphs). Object ids
    /// are first looked up in the owner's own hierarchy: "." is its game object, a name or "a/b" path a
    /// descendant of it.
    void SetResolver(std::shared_ptr<const ReferenceResolver> resolver) { _context.resolver = std::move(resolver); }

    /// Sets a variable of every instance made from now on, and of the current one.
    template <class T>
    void SetVariable(std::string name, T value) {
        if (_instance) _instance->blackboard().SetValue<T>(name, value);
        std::erase_if(_variables, [&name](const PendingVariable& p) { return p.name == name; });
        _variables.push_back({std::move(name), [v = std::move(value)](Blackboard& bb, const std::string& n) {
                                  bb.SetValue<T>(n, v);
                              }});
    }

    /// The current instance, made from graphAsset when there is none; null without an asset.
    Graph* graph();
    bool isRunning() const { return _instance && _instance->isRunning(); }
    /// Starts the graph (making the instance when needed); `onFinish` gets the success flag when it stops.
    void StartGraph(std::function<void(bool)> onFinish = {});
    void StopGraph(bool success = true);

protected:
    void OnEnable() override;
    void Update() override;
    void OnDisable() override;
    void OnDestroy() override;

private:
    struct PendingVariable {
        std::string name;
        std::function<void(Blackboard&, const std::string&)> apply;
    };
    void Dispose();

    GraphContext _context;
    std::vector<PendingVariable> _variables;
    std::unique_ptr<Graph> _instance;
};

} // namespace flow
