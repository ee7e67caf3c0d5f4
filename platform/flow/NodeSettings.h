#pragma once
// A node's stored settings (the "settings" object of its entry in the graph file), read into its fields.
// A setting that is missing leaves the field as it is; one of the wrong type is logged as an error, the
// field keeps its value and the node shows Error.
#include "flow/BBParameter.h"
#include "flow/Values.h"

#include <string>
#include <string_view>

namespace flow {

class FlowNode;
class Graph;

class NodeSettings {
public:
    NodeSettings(const Json& settings, FlowNode& node, Graph& graph);

    bool Has(std::string_view key) const;
    /// The raw JSON (a null JSON for nodes stored without settings).
    const Json& json() const { return _settings; }

    template <class T>
    bool Read(std::string_view key, T& field) const {
        const Json* j = Find(key);
        if (!j) return false;
        std::string error;
        if (ValueTraits<T>::FromJson(*j, field, context(), error)) return true;
        Report(key, error);
        return false;
    }
    /// A parameter: bound to a variable of the graph's blackboard, or holding a value (see BBParameter.h).
    template <class T>
    bool Read(std::string_view key, BBParameter<T>& parameter) const {
        const Json* j = Find(key);
        if (!j) return false;
        const Json* valueJson = j;
        if (j->is_object() && (j->contains("name") || j->contains("value") || j->contains("useBlackboard"))) {
            if (!ReadBinding(key, *j, parameter)) return false;
            valueJson = j->contains("value") ? &(*j)["value"] : nullptr;
        }
        if (!valueJson) return true;
        std::string error;
        if (ValueTraits<T>::FromJson(*valueJson, parameter.value, context(), error)) return true;
        Report(key, error);
        return false;
    }

private:
    const Json* Find(std::string_view key) const;
    const ReadContext& context() const;
    bool ReadBinding(std::string_view key, const Json& j, BBParameterBase& parameter) const;
    void Report(std::string_view key, const std::string& error) const;

    const Json& _settings;
    FlowNode& _node;
    Graph& _graph;
};

} // namespace flow
