/*
 * Fills a NodeRegistry with one GetVariableNode per value type; the name passed beside each type
 * completes the id, so int32_t is found as "flow.GetVariable<int>".
 */
#include "flow/VariableNodes.h"

#include <string>

namespace flow {

namespace {

template <class T>
void RegisterGetter(NodeRegistry& registry, const char* typeName) {
    registry.Register<GetVariableNode<T>>(std::string("flow.GetVariable<") + typeName + ">");
}

} // namespace

void RegisterVariableNodes(NodeRegistry& registry) {
    RegisterGetter<Text>(registry, "text");
    RegisterGetter<std::string>(registry, "string");
    RegisterGetter<int32_t>(registry, "int");
    RegisterGetter<float>(registry, "float");
    RegisterGetter<bool>(registry, "bool");
}

} // namespace flow
