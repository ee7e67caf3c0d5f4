#pragma once
// A node parameter that either holds its own value or reads and writes a blackboard variable by name.
//
// Stored form in node settings: {"name": "BookId"} binds to the variable "BookId" ({"useBlackboard":
// false, ...} keeps it unbound); {"value": ...} holds a value; any other JSON is the value itself.
#include "flow/Blackboard.h"

#include <string>

namespace flow {

class BBParameterBase {
public:
    virtual ~BBParameterBase() = default;

    /// Read the blackboard variable `name` instead of `value`.
    bool useBlackboard = false;
    /// The variable's name while useBlackboard.
    std::string name;

    virtual std::type_index type() const = 0;
    /// The blackboard read while useBlackboard; not owned; must outlive the parameter's use.
    Blackboard* blackboard() const { return _blackboard; }
    void SetBlackboard(Blackboard* blackboard) {
        _blackboard = blackboard;
        _cached = nullptr;
    }
    /// The variable read now: nullptr when unbound, or when the blackboard has no variable of that name.
    Variable* variable() const {
        if (!useBlackboard || !_blackboard) return nullptr;
        if (!_cached || _cachedGeneration != _blackboard->generation() || _cached->name() != name) {
            _cached = _blackboard->GetVariable(name);
            _cachedGeneration = _blackboard->generation();
        }
        return _cached;
    }
    /// True when it gives nothing: bound without a name, or holding a null value (absent text, empty
    /// reference).
    virtual bool isNone() const = 0;

private:
    Blackboard* _blackboard = nullptr;
    mutable Variable* _cached = nullptr;
    mutable uint64_t _cachedGeneration = 0;
};

template <class T>
class BBParameter final : public BBParameterBase {
public:
    BBParameter() = default;
    explicit BBParameter(T v) : value(std::move(v)) {}

    /// The parameter's own value (used while not bound).
    T value{};

    std::type_index type() const override { return typeid(T); }

    /// The value now: the variable's (converted when it has another type that converts; T{} when it is
    /// missing or does not convert) while bound, else `value`.
    T Get() const {
        if (!useBlackboard) return value;
        Variable* v = variable();
        if (!v) return T{};
        if (v->type() == typeid(T)) return static_cast<TypedVariable<T>*>(v)->value;
        T out{};
        ConvertAny(v->GetAny(), out);
        return out;
    }
    /// Sets the variable while bound (adding it to the blackboard when missing), else `value`.
    void Set(T v) {
        if (!useBlackboard) {
            value = std::move(v);
            return;
        }
        if (Variable* var = variable()) {
            if (var->SetAny(std::any(v))) return;
        }
        if (blackboard() && !name.empty()) blackboard()->SetValue(name, std::move(v));
    }

    bool isNone() const override {
        if (useBlackboard) return name.empty();
        return ValueTraits<T>::IsNull(value);
    }
};

} // namespace flow
