/*
 * Links ports in pairs and guards the calls and reads that travel along the links. A connection is
 * stored at both ends, so each connect or disconnect updates the two ports together. Flow is
 * pushed from an output into the handler of its input, while values are pulled by an input from
 * its output. Both kinds share one depth counter, which stops runaway nesting and also tells
 * whether graph code is running.
 */
#include "flow/Ports.h"

#include "engine/Debug.h"
#include "flow/FlowNode.h"
#include "flow/Graph.h"

#include <algorithm>

namespace flow {

namespace {

int s_callDepth = 0; // flow calls and value reads on the stack now

uint64_t s_lastPass = 0;

} // namespace

// Incremented before use, so the first pass is 1.
Flow Flow::Fresh() { return Flow{++s_lastPass}; }

std::string_view StatusName(Status status) {
    switch (status) {
    case Status::Resting: return "Resting";
    case Status::Running: return "Running";
    case Status::Success: return "Success";
    case Status::Error: return "Error";
    }
    return "Unknown";
}

bool IsInsideGraphCode() { return s_callDepth > 0; }

GraphCodeScope::GraphCodeScope() { ++s_callDepth; }

GraphCodeScope::~GraphCodeScope() { --s_callDepth; }

FlowInput::FlowInput(FlowNode& node, std::string name, Handler handler)
    : Port(node, std::move(name)), _handler(std::move(handler)) {}

FlowInput::~FlowInput() { DisconnectAll(); }

void FlowInput::DisconnectAll() {
    auto sources = std::move(_sources);
    // A moved-from vector has no guaranteed content; clearing it makes isConnected false for
    // certain.
    _sources.clear();
    for (FlowOutput* s : sources) s->_target = nullptr;
}

void FlowInput::Invoke(Flow flow) {
    if (!node().hasGraph() || !node().graph().isRunning() || !_handler) return;
    // Declared outside the try, so the depth drops again however the handler ends, and the catch
    // block still counts as graph code.
    GraphCodeScope scope;
    try {
        _handler(flow);
    } catch (const std::exception& e) {
        engine::Debug::LogError("flow: " + node().name() + ": input '" + name() + "' failed: " + e.what());
        node().SetStatus(Status::Error);
    }
}

FlowOutput::~FlowOutput() { DisconnectAll(); }

void FlowOutput::DisconnectAll() {
    if (!_target) return;
    std::erase(_target->_sources, this);
    _target = nullptr;
}

void FlowOutput::Connect(FlowInput& target) {
    // Dropping the old link first also keeps this output from being listed twice when it is
    // connected to the same input again.
    DisconnectAll();
    _target = &target;
    target._sources.push_back(this);
}

void FlowOutput::Call(Flow flow) const {
    if (!_target) return;
    // Invoke raises the depth, not this method: a call made at depth 1999 goes through, one made
    // at 2000 is refused.
    if (s_callDepth >= kMaxCallDepth) {
        engine::Debug::LogError("flow: " + node().name() + ": output '" + name() + "' not called: flow calls nest " +
                                "deeper than " + std::to_string(kMaxCallDepth) + " (a loop that never waits?)");
        node().SetStatus(Status::Error);
        return;
    }
    _target->Invoke(flow);
}

ValueOutputBase::~ValueOutputBase() { DisconnectAll(); }

void ValueOutputBase::DisconnectAll() {
    auto targets = std::move(_targets);
    _targets.clear();
    for (ValueInputBase* t : targets) {
        // Must be cleared before OnSourceChanged, which derives the input's typed pointer from it.
        t->_source = nullptr;
        t->_converter = nullptr;
        t->OnSourceChanged();
    }
}

// The depth is raised only when this returns true, so EndRead must follow a successful call and no
// other. ValueOutput::GetValue creates its End guard after this check for that reason.
bool ValueOutputBase::BeginRead() const {
    if (s_callDepth >= FlowOutput::kMaxCallDepth) {
        engine::Debug::LogError("flow: " + node().name() + ": output '" + name() + "' not read: value reads nest " +
                                "deeper than " + std::to_string(FlowOutput::kMaxCallDepth) + "; gives the default");
        node().SetStatus(Status::Error);
        return false;
    }
    ++s_callDepth;
    return true;
}

void ValueOutputBase::EndRead() const { --s_callDepth; }

void ValueOutputBase::ReportCycle() const {
    engine::Debug::LogError("flow: " + node().name() + ": output '" + name() +
                            "' reads itself back through its inputs (a cycle of value ports); gives the default");
    node().SetStatus(Status::Error);
}

void ValueOutputBase::ReportException(const std::exception& e) const {
    engine::Debug::LogError("flow: " + node().name() + ": output '" + name() + "' failed: " + e.what());
    node().SetStatus(Status::Error);
}

ValueInputBase::~ValueInputBase() {
    // Unlinks by hand instead of calling DisconnectAll: that ends in OnSourceChanged, which is
    // pure virtual here once the derived part is destroyed.
    if (_source) std::erase(_source->_targets, this);
    _source = nullptr;
}

void ValueInputBase::DisconnectAll() {
    if (!_source) return;
    std::erase(_source->_targets, this);
    _source = nullptr;
    _converter = nullptr;
    OnSourceChanged();
}

bool ValueInputBase::Connect(ValueOutputBase& source, std::string& error) {
    // Stays empty when the types match, since the input then reads the output directly through its
    // typed pointer.
    Converter converter;
    if (source.type() != type()) {
        converter = TypeRegistry::FindConverter(source.type(), type());
        if (!converter) {
            error = "a " + RegisteredName(source.type()) + " output does not convert to a " + RegisteredName(type()) +
                    " input";
            return false;
        }
    }
    // Comes after the type check, so a refused connection leaves the old one in place, and before
    // _source is overwritten, or the old output would still list this input.
    DisconnectAll();
    _source = &source;
    _converter = std::move(converter);
    source._targets.push_back(this);
    OnSourceChanged();
    return true;
}

} // namespace flow
