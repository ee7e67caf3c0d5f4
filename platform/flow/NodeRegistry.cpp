/*
 * Keeps a table from class name to factory function and makes nodes by calling the factory found
 * there. Lookups copy the name into a std::string, because the map is keyed by that type.
 */
#include "flow/NodeRegistry.h"

#include <algorithm>

namespace flow {

NodeRegistry& NodeRegistry::Default() {
    // Allocated once and never deleted, so it stays usable while other static objects are
    // destroyed.
    static NodeRegistry* registry = new NodeRegistry;
    return *registry;
}

void NodeRegistry::Register(std::string className, Factory factory) { _factories[std::move(className)] = std::move(factory); }

bool NodeRegistry::Contains(std::string_view className) const {
    return _factories.find(std::string(className)) != _factories.end();
}

std::unique_ptr<FlowNode> NodeRegistry::Create(std::string_view className) const {
    auto it = _factories.find(std::string(className));
    // An empty factory gives nullptr too, since calling an empty std::function throws.
    if (it == _factories.end() || !it->second) return nullptr;
    return it->second();
}

std::vector<std::string> NodeRegistry::ClassNames() const {
    std::vector<std::string> names;
    names.reserve(_factories.size());
    for (const auto& [name, factory] : _factories) names.push_back(name);
    std::sort(names.begin(), names.end());
    return names;
}

} // namespace flow
