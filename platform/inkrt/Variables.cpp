// Global and temporary variables, variable pointers (ref parameters) and change observation.
#include "inkrt/Runner.h"

#include <algorithm>

namespace inkrt {

namespace {

// An empty list assigned over a list keeps the old list's definitions.
Value retainListOrigins(const Value& oldValue, Value v) {
    if (oldValue.type == ValueType::List && v.type == ValueType::List && v.list->items.empty() &&
        v.list->origins.empty() && !oldValue.list->origins.empty()) {
        // List objects are shared between values, so the origins go into a fresh object instead of
        // the one v points to.
        auto l = ListObj::make();
        l->origins = oldValue.list->origins;
        v.list = std::move(l);
    }
    return v;
}

}  // namespace

// A global exists if it holds a value now or had one when the defaults were snapshotted.
bool Runner::globalExists(uint32_t name) const {
    return (name < st().globals.size() && !st().globals[name].isNull()) ||
           (name < defaultDeclared.size() && defaultDeclared[name]);
}

// Looks a name up without following pointers. Context 0 means globals, -1 means unspecified, and N
// from 1 up means call-stack element N - 1 of the current thread. For 0 and -1 the order is
// current global, default value, then list item name; only -1 goes on to the temporaries of the
// top element. Null means nothing was found.
Value Runner::getRawVariableWithName(uint32_t name, int context) {
    if (context == 0 || context == -1) {
        if (name < st().globals.size() && !st().globals[name].isNull()) return st().globals[name];
        if (name < defaultDeclared.size() && defaultDeclared[name]) return defaultGlobals[name];
        ListItem item;
        if (data().findListItem(data().nameText(name), item)) {
            auto l = ListObj::make();
            l->items.push_back(item);
            l->origins.push_back(item.origin);
            return Value::makeList(std::move(l));
        }
    }
    const auto& stack = st().callStack().currentThread().callstack;
    if (context == -1) context = (int)stack.size();
    // Context 0 ends here with Null when no global or list item matched.
    if (context < 1 || (size_t)context > stack.size()) return {};
    const Value* v = stack[(size_t)context - 1].findTemp(name);
    return v ? *v : Value();
}

Value Runner::getVariableWithName(uint32_t name, int context) {
    Value v = getRawVariableWithName(name, context);
    // The bound stops pointers that refer to each other in a circle from looping forever.
    for (int depth = 0; v.type == ValueType::VariablePointer && depth < 64; ++depth)
        v = getRawVariableWithName(v.var.name, v.var.context);
    if (v.type == ValueType::VariablePointer) error("Variable pointer chain too long");
    return v;
}

int Runner::contextForVariableNamed(uint32_t name) {
    const CallStack& cs = st().callStack();
    // Adding 1 keeps 0 free for globals: a temporary in the third element, index 2, gives context
    // 3.
    if (cs.currentElement().findTemp(name)) return cs.currentElementIndex() + 1;
    return 0;
}

// Fixes an open context of -1 while the passing element is still on top; resolved later, it would
// be searched in whichever element is on top then. If the variable itself holds a pointer, that
// pointer is returned, so a ref parameter passed on refers straight to what it was given.
Value Runner::resolveVariablePointer(const Value& ptr) {
    int ctx = ptr.var.context;
    if (ctx == -1) ctx = globalExists(ptr.var.name) ? 0 : contextForVariableNamed(ptr.var.name);
    Value raw = getRawVariableWithName(ptr.var.name, ctx);
    if (raw.type == ValueType::VariablePointer) return raw;
    return Value::makePointer(ptr.var.name, ctx);
}

void Runner::assign(const AssignInfo& a, Value v) {
    uint32_t name = a.name;
    int context = -1;
    bool isGlobal = a.newDeclaration ? a.global : globalExists(name);
    if (a.newDeclaration) {
        if (v.type == ValueType::VariablePointer) {
            v = resolveVariablePointer(v);
            // A ref parameter named like the temporary it was passed, in the same call-stack
            // element (a divert with arguments), already is that temporary: it keeps its value.
            const CallStack& cs = st().callStack();
            if (!isGlobal && v.var.name == name && v.var.context == cs.currentElementIndex() + 1 &&
                cs.currentElement().findTemp(name))
                return;
        }
    } else {
        // Assigning to a ref parameter writes to the variable behind it. If x holds a pointer to
        // score with context 0, name becomes score, isGlobal becomes true and setGlobal gets the
        // value. With no pointer, context stays -1, the top element.
        for (int depth = 0; depth < 64; ++depth) {
            Value existing = getRawVariableWithName(name, context);
            if (existing.type != ValueType::VariablePointer) break;
            name = existing.var.name;
            context = existing.var.context;
            isGlobal = context == 0;
        }
    }
    if (isGlobal) setGlobal(name, std::move(v));
    else setTemporary(name, std::move(v), a.newDeclaration, context);
}

void Runner::setGlobal(uint32_t name, Value v) {
    auto& g = st().globals;
    // The table was sized to the names known at resetFor, so an id beyond it grows the table,
    // normally to cover all current names.
    if (name >= g.size()) g.resize(data().names.size() > name ? data().names.size() : name + 1);
    Value old = g[name];
    // A slot that is still Null falls back to the declared default, so its list definitions can be
    // retained too.
    if (old.isNull() && name < defaultDeclared.size() && defaultDeclared[name]) old = defaultGlobals[name];
    v = retainListOrigins(old, std::move(v));
    // Called while g[name] still holds the old value.
    recordGlobal(name);
    g[name] = std::move(v);
    if (name >= changedFlag.size()) changedFlag.resize(g.size(), 0);
    if (batchObserving) {
        // The flag queues a name once per batch, however often it is set.
        if (!changedFlag[name]) {
            changedFlag[name] = 1;
            changedVariables.push_back(name);
            recordChanged(name);
        }
    } else {
        auto it = observers.find(name);
        if (it != observers.end()) {
            // Iterates a copy, so an observer that adds or removes observers does not disturb this
            // loop.
            auto list = it->second;
            for (auto& fn : list) fn(data().nameText(name), g[name]);
        }
    }
}

// Sets a temporary in the element given by context. An existing one is overwritten even when
// declareNew is true, so a name occurs once per element; declareNew only decides whether a missing
// one may be added.
void Runner::setTemporary(uint32_t name, Value v, bool declareNew, int context) {
    auto& stack = st().callStack().currentThread().callstack;
    if (context == -1) context = (int)stack.size();
    if (context < 1 || (size_t)context > stack.size()) error("Temporary variable context out of range: " + data().nameText(name));
    CallElement& el = stack[(size_t)context - 1];
    for (auto& t : el.temps) {
        if (t.name == name) {
            t.value = retainListOrigins(t.value, std::move(v));
            return;
        }
    }
    if (!declareNew) error("Could not find temporary variable to set: " + data().nameText(name));
    el.temps.push_back({name, std::move(v)});
}

// Takes the globals as they stand as the story's defaults, so it belongs after the declarations
// have run. Names that are Null at that moment count as undeclared, and VariablesState::set
// refuses them.
void Runner::snapshotDefaultGlobals() {
    const auto& g = st().globals;
    defaultGlobals = g;
    defaultDeclared.assign(g.size(), 0);
    for (size_t i = 0; i < g.size(); ++i) defaultDeclared[i] = g[i].isNull() ? 0 : 1;
}

void Runner::completeVariableObservation() {
    batchObserving = false;
    std::vector<uint32_t> changed;
    // The queue and its flags are emptied before any observer runs. With batching already off, a
    // variable set from inside an observer is reported at once by setGlobal.
    changed.swap(changedVariables);
    for (uint32_t n : changed) changedFlag[n] = 0;
    for (uint32_t n : changed) {
        auto it = observers.find(n);
        if (it == observers.end()) continue;
        // Read only now, so a variable set to 1, 2 and 3 during the batch is reported once, with
        // 3.
        Value v = st().globals[n];
        auto list = it->second;
        for (auto& fn : list) fn(data().nameText(n), v);
    }
}

// --- VariablesState (the game's view) ---

bool VariablesState::GlobalVariableExistsWithName(std::string_view name) const {
    int64_t id = story_.data_.findName(name);
    return id >= 0 && story_.runner_->globalExists((uint32_t)id);
}

Value VariablesState::get(std::string_view name) const {
    int64_t id = story_.data_.findName(name);
    // Without the existence check, a list item's name would come back as a list value from the raw
    // lookup. Unknown names give Null, where set throws.
    if (id < 0 || !story_.runner_->globalExists((uint32_t)id)) return {};
    return story_.runner_->getRawVariableWithName((uint32_t)id, 0);
}

void VariablesState::set(std::string_view name, const Value& value) {
    int64_t id = story_.data_.findName(name);
    Runner& r = *story_.runner_;
    // Checks the snapshot, not the current globals, so the game cannot create variables.
    if (id < 0 || (size_t)id >= r.defaultDeclared.size() || !r.defaultDeclared[(size_t)id])
        throw StoryException("Cannot assign to a variable (" + std::string(name) + ") that hasn't been declared in the story");
    if (value.isNull() || value.type == ValueType::Void || value.type == ValueType::Tag)
        throw StoryException("Invalid value passed to VariableState");
    r.setGlobal((uint32_t)id, value);
}

std::vector<std::string> VariablesState::names() const {
    std::vector<std::string> out;
    for (uint32_t n : story_.runner_->declaredOrder) out.push_back(story_.data_.nameText(n));
    return out;
}

}  // namespace inkrt
