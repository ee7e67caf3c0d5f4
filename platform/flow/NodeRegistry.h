#pragma once
// Makes nodes from their class names, as graph files name them.
#include "flow/FlowNode.h"

#include <functional>
#include <memory>
#include <string>
#include <string_view>
#include <unordered_map>
#include <vector>

namespace flow {

class NodeRegistry {
public:
    using Factory = std::function<std::unique_ptr<FlowNode>()>;

    /// The registry graphs use when they are given none.
    static NodeRegistry& Default();

    /// Registers a factory under `className` (replacing an earlier one of that name).
    void Register(std::string className, Factory factory);
    template <class T>
    void Register(std::string className) {
        Register(std::move(className), [] { return std::unique_ptr<FlowNode>(std::make_unique<T>()); });
    }
    bool Contains(std::string_view className) const;
    /// A new node of that class, or nullptr for an unknown class name.
    std::unique_ptr<FlowNode> Create(std::string_view className) const;
    size_t size() const { return _factories.size(); }
    /// Every registered class name, sorted.
    std::vector<std::string> ClassNames() const;

private:
    std::unordered_map<std::string, Factory> _factories;
};

} // namespace flow
