#pragma once
// The ports of a node: flow inputs (a handler), flow outputs (calling the one connected input), value
// inputs (pulled from the connected output on every read, else the stored value) and value outputs (a
// getter evaluated on every read, never cached). Ports belong to their node; destroying a port
// disconnects it from its peers.
#include "flow/Flow.h"
#include "flow/TypeRegistry.h"

#include <any>
#include <functional>
#include <string>
#include <typeindex>
#include <vector>

namespace flow {

class FlowNode;
class FlowOutput;
class ValueInputBase;

enum class PortKind : int32_t { FlowInput, FlowOutput, ValueInput, ValueOutput };

class Port {
public:
    Port(FlowNode& node, std::string name) : _node(&node), _name(std::move(name)) {}
    virtual ~Port() = default;
    Port(const Port&) = delete;
    Port& operator=(const Port&) = delete;

    const std::string& name() const { return _name; }
    FlowNode& node() const { return *_node; }
    virtual PortKind kind() const = 0;
    virtual bool isConnected() const = 0;
    virtual void DisconnectAll() = 0;

private:
    FlowNode* _node;
    std::string _name;
};

class FlowInput final : public Port {
public:
    using Handler = std::function<void(Flow)>;
    FlowInput(FlowNode& node, std::string name, Handler handler);
    ~FlowInput() override;

    PortKind kind() const override { return PortKind::FlowInput; }
    bool isConnected() const override { return !_sources.empty(); }
    void DisconnectAll() override;
    /// The outputs that call this input.
    const std::vector<FlowOutput*>& sources() const { return _sources; }

    /// Runs the handler when the node's graph is running. An exception from it is logged and puts the
    /// node in Error.
    void Invoke(Flow flow);

private:
    friend class FlowOutput;
    Handler _handler;
    std::vector<FlowOutput*> _sources;
};

class FlowOutput final : public Port {
public:
    using Port::Port;
    ~FlowOutput() override;

    PortKind kind() const override { return PortKind::FlowOutput; }
    bool isConnected() const override { return _target != nullptr; }
    void DisconnectAll() override;
    /// Connects to `target`, replacing the current connection (an output calls one input).
    void Connect(FlowInput& target);
    FlowInput* target() const { return _target; }

    /// Calls the connected input with `flow`; an unconnected output does nothing. Calls nest (the
    /// input runs before Call returns); calls and value reads nested deeper than kMaxCallDepth are
    /// stopped with an error, the calling node in Error.
    void Call(Flow flow) const;

    static constexpr int kMaxCallDepth = 2000;

private:
    friend class FlowInput;
    FlowInput* _target = nullptr;
};

/// True while graph code runs: a flow handler, a graph's start, stop or update (graphs are not
/// disposed of under their own code).
bool IsInsideGraphCode();

/// Marks graph code running for its lifetime.
class GraphCodeScope {
public:
    GraphCodeScope();
    ~GraphCodeScope();
    GraphCodeScope(const GraphCodeScope&) = delete;
    GraphCodeScope& operator=(const GraphCodeScope&) = delete;
};

class ValueOutputBase : public Port {
public:
    using Port::Port;
    ~ValueOutputBase() override;

    PortKind kind() const override { return PortKind::ValueOutput; }
    bool isConnected() const override { return !_targets.empty(); }
    void DisconnectAll() override;
    const std::vector<ValueInputBase*>& targets() const { return _targets; }

    virtual std::type_index type() const = 0;
    /// Evaluates the getter, as a std::any of type().
    virtual std::any GetAny() const = 0;

protected:
    /// Counts a read as graph code; false (logged, node in Error) when reads and calls nest deeper
    /// than FlowOutput::kMaxCallDepth.
    bool BeginRead() const;
    void EndRead() const;
    /// A read that comes back to this output while it is evaluated: logs the cycle, node in Error.
    void ReportCycle() const;
    /// A getter that threw: logs it, node in Error.
    void ReportException(const std::exception& e) const;

private:
    friend class ValueInputBase;
    std::vector<ValueInputBase*> _targets;
};

template <class T>
class ValueOutput final : public ValueOutputBase {
public:
    using Getter = std::function<T()>;
    ValueOutput(FlowNode& node, std::string name, Getter getter)
        : ValueOutputBase(node, std::move(name)), _getter(std::move(getter)) {
        TypeRegistry::Ensure<T>();
    }

    std::type_index type() const override { return typeid(T); }
    std::any GetAny() const override { return GetValue(); }

    /// The getter's value now; T{} for a getter that reads itself back (a cycle) or throws.
    T GetValue() const {
        if (_evaluating) {
            ReportCycle();
            return T{};
        }
        if (!BeginRead()) return T{};
        _evaluating = true;
        struct End {
            const ValueOutput& output;
            ~End() {
                output._evaluating = false;
                output.EndRead();
            }
        } end{*this};
        if (!_getter) return T{};
        try {
            return _getter();
        } catch (const std::exception& e) {
            ReportException(e);
            return T{};
        }
    }

private:
    Getter _getter;
    mutable bool _evaluating = false;
};

class ValueInputBase : public Port {
public:
    using Port::Port;
    ~ValueInputBase() override;

    PortKind kind() const override { return PortKind::ValueInput; }
    bool isConnected() const override { return _source != nullptr; }
    void DisconnectAll() override;
    ValueOutputBase* source() const { return _source; }

    virtual std::type_index type() const = 0;
    /// Connects to `source` when its type is this input's or converts to it; false with `error`
    /// filled otherwise. An input has one source: a new one replaces the old.
    bool Connect(ValueOutputBase& source, std::string& error);
    /// The value now, as a std::any of type().
    virtual std::any GetAny() const = 0;
    /// Sets the stored value from the graph's JSON; false with `error` filled (stored value unchanged).
    virtual bool SetStoredJson(const Json& j, const ReadContext& ctx, std::string& error) = 0;

protected:
    friend class ValueOutputBase;
    virtual void OnSourceChanged() = 0;
    ValueOutputBase* _source = nullptr;
    Converter _converter;
};

template <class T>
class ValueInput final : public ValueInputBase {
public:
    ValueInput(FlowNode& node, std::string name, T defaultValue)
        : ValueInputBase(node, std::move(name)), defaultValue(defaultValue), storedValue(std::move(defaultValue)) {
        TypeRegistry::Ensure<T>();
    }

    /// The value the port was registered with.
    T defaultValue;
    /// The value read while nothing is connected: the graph's stored value, else defaultValue.
    T storedValue;

    std::type_index type() const override { return typeid(T); }
    std::any GetAny() const override { return value(); }

    /// The connected output's value (converted), or storedValue when unconnected.
    T value() const {
        if (!_source) return storedValue;
        if (_typed) return _typed->GetValue();
        std::any v = _converter(_source->GetAny());
        if (auto* p = std::any_cast<T>(&v)) return std::move(*p);
        return T{};
    }

    bool SetStoredJson(const Json& j, const ReadContext& ctx, std::string& error) override {
        return ValueTraits<T>::FromJson(j, storedValue, ctx, error);
    }

protected:
    void OnSourceChanged() override { _typed = dynamic_cast<const ValueOutput<T>*>(_source); }

private:
    const ValueOutput<T>* _typed = nullptr;
};

/// The port's value, or `fallback` when the port is not registered (null).
template <class T>
T ValueOf(const ValueInput<T>* port, T fallback = T{}) {
    return port ? port->value() : fallback;
}

} // namespace flow
