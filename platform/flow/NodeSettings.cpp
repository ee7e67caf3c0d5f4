/*
 * Looks up a node's stored settings, binds parameters to the graph's blackboard and passes read
 * errors to the graph. The typed Read templates call Find, convert what it returns and call Report
 * when that fails. Settings, node and graph are held by reference, so they must outlive this
 * object.
 */
#include "flow/NodeSettings.h"

#include "flow/FlowNode.h"
#include "flow/Graph.h"

namespace flow {

NodeSettings::NodeSettings(const Json& settings, FlowNode& node, Graph& graph)
    : _settings(settings), _node(node), _graph(graph) {}

bool NodeSettings::Has(std::string_view key) const { return Find(key) != nullptr; }

const Json* NodeSettings::Find(std::string_view key) const {
    if (!_settings.is_object()) return nullptr;
    auto it = _settings.find(key);
    return it == _settings.end() ? nullptr : &*it;
}

const ReadContext& NodeSettings::context() const { return _graph.readContext(); }

bool NodeSettings::ReadBinding(std::string_view key, const Json& j, BBParameterBase& parameter) const {
    auto name = j.find("name");
    auto use = j.find("useBlackboard");
    // Both fields are checked before either is used, so a malformed binding leaves the parameter
    // untouched.
    if ((name != j.end() && !name->is_string()) || (use != j.end() && !use->is_boolean())) {
        Report(key, "a parameter needs a text \"name\" and a boolean \"useBlackboard\"");
        return false;
    }
    if (name != j.end()) parameter.name = name->get<std::string>();
    // Without an explicit flag, a name alone binds: {"name": "hp"} gives true, {"value": 3} gives
    // false.
    parameter.useBlackboard = use != j.end() ? use->get<bool>() : name != j.end();
    parameter.SetBlackboard(&_graph.blackboard());
    return true;
}

void NodeSettings::Report(std::string_view key, const std::string& error) const {
    _graph.NodeError(_node, "node '" + _node.id() + "' (" + _node.name() + "): setting '" + std::string(key) +
                                "': " + error + "; keeps its default");
}

} // namespace flow
