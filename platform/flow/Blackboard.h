#pragma once
// A graph's named, typed variables, in the order they were added. Names are unique: adding a name that
// exists with another type replaces that variable.
#include "flow/TypeRegistry.h"
#include "flow/Variable.h"

#include <any>
#include <memory>
#include <string>
#include <string_view>
#include <typeindex>
#include <vector>

namespace flow {

class Blackboard {
public:
    Blackboard() = default;
    Blackboard(const Blackboard&) = delete;
    Blackboard& operator=(const Blackboard&) = delete;

    /// The variable called `name` whose type is `type`; nullptr when there is none of that type.
    Variable* GetVariable(std::string_view name, std::type_index type) const;
    /// The variable called `name`, of any type; nullptr when there is none.
    Variable* GetVariable(std::string_view name) const;
    template <class T>
    TypedVariable<T>* GetVariable(std::string_view name) const {
        return static_cast<TypedVariable<T>*>(GetVariable(name, typeid(T)));
    }

    /// Adds a variable of a registered type with `value` (an any of that type or one converting to
    /// it; empty for the type's default). Returns the variable, or nullptr for an unregistered type or
    /// a value that does not fit. The variable lives as long as the blackboard or until replaced.
    Variable* AddVariable(std::string name, std::type_index type, const std::any& value = {});
    template <class T>
    TypedVariable<T>* AddVariable(std::string name, T value) {
        TypeRegistry::Ensure<T>();
        auto var = std::make_unique<TypedVariable<T>>(std::move(name), std::move(value));
        return static_cast<TypedVariable<T>*>(Insert(std::move(var)));
    }
    /// Sets the variable `name` (adding one of type T when there is none, replacing one of a type
    /// that `value` does not convert to).
    template <class T>
    void SetValue(std::string_view name, T value) {
        if (Variable* v = GetVariable(name)) {
            if (v->SetAny(std::any(value))) return;
        }
        AddVariable<T>(std::string(name), std::move(value));
    }
    /// The value of `name` as T (converted when the variable has another type that converts);
    /// `fallback` when missing or not convertible.
    template <class T>
    T GetValue(std::string_view name, T fallback = T{}) const {
        Variable* v = GetVariable(name);
        if (!v) return fallback;
        if (v->type() == typeid(T)) return static_cast<TypedVariable<T>*>(v)->value;
        T out = fallback;
        ConvertAny(v->GetAny(), out);
        return out;
    }
    bool RemoveVariable(std::string_view name);

    const std::vector<std::unique_ptr<Variable>>& variables() const { return _variables; }
    /// Changes whenever a variable is added, replaced or removed (parameters re-find theirs then).
    uint64_t generation() const { return _generation; }

private:
    Variable* Insert(std::unique_ptr<Variable> var);
    std::vector<std::unique_ptr<Variable>> _variables;
    uint64_t _generation = 0;
};

} // namespace flow
