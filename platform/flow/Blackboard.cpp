/*
 * Keeps the variables in one vector and finds them by a linear scan over names. Adding ends in
 * Insert, which keeps names unique, and each change to the set raises the generation.
 */
#include "flow/Blackboard.h"

#include "engine/Debug.h"

namespace flow {

Variable* Blackboard::GetVariable(std::string_view name, std::type_index type) const {
    Variable* v = GetVariable(name);
    return v && v->type() == type ? v : nullptr;
}

Variable* Blackboard::GetVariable(std::string_view name) const {
    for (auto& v : _variables) {
        if (v->name() == name) return v.get();
    }
    return nullptr;
}

Variable* Blackboard::AddVariable(std::string name, std::type_index type, const std::any& value) {
    const TypeInfo* info = TypeRegistry::Find(type);
    if (!info) return nullptr;
    std::unique_ptr<Variable> var = info->makeVariable(std::move(name));
    // An empty any skips SetAny; a value that does not fit returns before Insert, so an existing
    // variable of that name survives.
    if (value.has_value() && !var->SetAny(value)) return nullptr;
    return Insert(std::move(var));
}

bool Blackboard::RemoveVariable(std::string_view name) {
    size_t before = _variables.size();
    std::erase_if(_variables, [name](const std::unique_ptr<Variable>& v) { return v->name() == name; });
    if (_variables.size() == before) return false;
    // BBParameterBase compares this number before it touches its cached pointer, which the erase
    // may have left dangling.
    ++_generation;
    return true;
}

Variable* Blackboard::Insert(std::unique_ptr<Variable> var) {
    ++_generation;
    for (auto& existing : _variables) {
        if (existing->name() == var->name()) {
            if (existing->type() != var->type()) {
                engine::Debug::LogWarning("flow: variable '" + var->name() + "' changes type from " +
                                          RegisteredName(existing->type()) + " to " +
                                          RegisteredName(var->type()));
            }
            // This destroys the old variable, even one of the same type, and keeps its place in
            // the order.
            existing = std::move(var);
            return existing.get();
        }
    }
    _variables.push_back(std::move(var));
    return _variables.back().get();
}

} // namespace flow
