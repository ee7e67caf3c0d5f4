/*
 * Turns a requested type into an instance. The lookup walks from the asking container up through
 * its parents, and the container that holds the binding then reuses or builds the object under the
 * binding's scope. A binding's make function can resolve further types, so builds nest; _building
 * and BuildPath follow that nesting to catch cycles and to describe errors. Bindings come first,
 * then FinishInstallRoots, FinishInstallInitialize and finally Dispose, after which adding a
 * binding or building an instance throws.
 */
#include "di/DiContainer.h"

#include "di/SignalBus.h"
#include "engine/Debug.h"

#include <algorithm>
#include <set>

namespace di {

namespace {

/// Names of what is being built, outermost first, for error messages (shared by all containers:
/// a scene binding may build a project service).
std::vector<std::string>& BuildPath() {
    static std::vector<std::string> path;
    return path;
}

// Pops in the destructor, so the shared path stays right when a build throws halfway.
struct PathEntry {
    explicit PathEntry(std::string name) { BuildPath().push_back(std::move(name)); }
    ~PathEntry() { BuildPath().pop_back(); }
    PathEntry(const PathEntry&) = delete;
    PathEntry& operator=(const PathEntry&) = delete;
};

std::string GraphText() {
    auto& path = BuildPath();
    if (path.empty()) return "";
    std::string text = " (object graph: ";
    for (size_t i = 0; i < path.size(); ++i) {
        if (i) text += " > ";
        text += path[i];
    }
    return text + ")";
}

// Starts at c itself, so callers looking for an ancestor's bus pass the parent.
SignalBus* NearestBus(DiContainer* c) {
    for (; c; c = c->parent()) {
        if (SignalBus* bus = c->ownSignalBus()) return bus;
    }
    return nullptr;
}

} // namespace

DiContainer::DiContainer(DiContainer* parent) : _parent(parent) {
    if (SignalBus* parentBus = NearestBus(parent)) {
        _bus = std::make_unique<SignalBus>(parentBus);
        Bind<SignalBus>().FromInstance(_bus.get()).AsCached();
    }
}

DiContainer::~DiContainer() { Dispose(); }

std::vector<DiContainer*> DiContainer::ParentContainers() const {
    std::vector<DiContainer*> out;
    for (DiContainer* c = _parent; c; c = c->_parent) out.push_back(c);
    return out;
}

// Repeated calls return the same bus and add no second SignalBus binding.
SignalBus& DiContainer::InstallSignalBus() {
    if (!_bus) {
        _bus = std::make_unique<SignalBus>(NearestBus(_parent));
        Bind<SignalBus>().FromInstance(_bus.get()).AsCached();
    }
    return *_bus;
}

void SignalBusInstaller::Install(DiContainer& container) { container.InstallSignalBus(); }

detail::Binding& DiContainer::AddBinding() {
    if (_disposed) throw std::logic_error("binding into a disposed container");
    // Each binding has its own allocation, so the pointers held by binders and _building survive
    // growth of the vector.
    _bindings.push_back(std::make_unique<detail::Binding>());
    return *_bindings.back();
}

// The earliest match in the nearest container wins; a later duplicate in the same container is
// reached only through ResolveAllRaw.
std::pair<detail::Binding*, DiContainer*> DiContainer::FindBinding(std::type_index type) const {
    for (const DiContainer* c = this; c; c = c->_parent) {
        for (auto& b : c->_bindings) {
            if (b->IndexOf(type) >= 0) return {b.get(), const_cast<DiContainer*>(c)};
        }
    }
    return {nullptr, nullptr};
}

std::string DiContainer::UnresolvedMessage(std::type_index type) const {
    return "Unable to resolve '" + TypeName(type) + "'" + GraphText();
}

void* DiContainer::ResolveRaw(std::type_index type, bool required) {
    auto [binding, owner] = FindBinding(type);
    if (!binding) {
        if (required) throw ResolveException(UnresolvedMessage(type));
        return nullptr;
    }
    // The owner builds, not the asking container: a parent's binding gets its dependencies from
    // the parent and never sees a child's overrides.
    return owner->Provide(*binding, type);
}

std::vector<void*> DiContainer::ResolveAllRaw(std::type_index type, bool localOnly) {
    std::vector<void*> out;
    for (DiContainer* c = this; c; c = localOnly ? nullptr : c->_parent) {
        // A copy: making an instance may add bindings.
        std::vector<detail::Binding*> bindings;
        for (auto& b : c->_bindings) {
            if (b->IndexOf(type) >= 0) bindings.push_back(b.get());
        }
        for (auto* b : bindings) out.push_back(c->Provide(*b, type));
    }
    return out;
}

void* DiContainer::Provide(detail::Binding& binding, std::type_index contract) {
    detail::Made made = Obtain(binding);
    int at = binding.IndexOf(contract);
    if (at < 0 || !made.ptr) return nullptr;
    // casters runs parallel to contracts. The stored pointer is to the implementation, and a base
    // class may sit at another address within it, so it must be cast before it is handed out as
    // void*.
    detail::Caster cast = binding.casters[static_cast<size_t>(at)];
    if (!cast) {
        throw ResolveException("'" + TypeName(binding.impl) + "' is not a '" + TypeName(contract) + "'" + GraphText());
    }
    return cast(made.ptr);
}

detail::Made DiContainer::Obtain(detail::Binding& binding) {
    detail::Scope scope = binding.scope;
    // An instance is one object whatever the scope; a method's AsSingle means once for this binding.
    if (binding.source == detail::Source::Instance) scope = detail::Scope::Cached;
    if (scope == detail::Scope::Single && binding.source == detail::Source::Method) scope = detail::Scope::Cached;
    switch (scope) {
    case detail::Scope::Cached:
        if (binding.cached && binding.cached->Valid()) return *binding.cached;
        binding.cached = Build(binding);
        return *binding.cached;
    case detail::Scope::Single: {
        // Two AsSingle bindings to the same X, both made with FromNew, share one X; one FromNew
        // and one FromComponentInHierarchy give two, because the source is part of the key.
        auto key = std::make_pair(binding.impl, static_cast<int32_t>(binding.source));
        auto it = _singles.find(key);
        if (it != _singles.end() && it->second.Valid()) return it->second;
        detail::Made made = Build(binding);
        _singles[key] = made;
        return made;
    }
    case detail::Scope::Transient:
        break;
    }
    return Build(binding);
}

detail::Made DiContainer::Build(detail::Binding& binding) {
    if (_disposed) throw std::logic_error("resolving from a disposed container");
    std::string name = TypeName(binding.impl);
    if (!binding.make) {
        PathEntry entry(name);
        throw ResolveException("'" + name + "' is bound without a way to make it: add To<Implementation>() or a From... source" + GraphText());
    }
    // If A needs B and B needs A, the second request for A finds its binding still in _building,
    // and the message shows A > B > A.
    if (std::find(_building.begin(), _building.end(), &binding) != _building.end()) {
        PathEntry entry(name);
        throw ResolveException("Circular dependency on '" + name + "'" + GraphText());
    }
    PathEntry entry(name);
    _building.push_back(&binding);
    struct Pop {
        std::vector<const detail::Binding*>& v;
        ~Pop() { v.pop_back(); }
    } pop{_building};
    detail::Made made = binding.make(*this, binding);
    // Recorded after make returns, so dependencies built on the way come first: for A needing B
    // the list is B, A, and Dispose releases A before B.
    if (made.owner) _owned.push_back(made.owner);
    return made;
}

void DiContainer::Own(std::shared_ptr<void> owner) { _owned.push_back(std::move(owner)); }

std::vector<DiContainer::BindingInfo> DiContainer::Bindings() const {
    std::vector<BindingInfo> out;
    out.reserve(_bindings.size());
    for (const auto& b : _bindings) out.push_back({b->contracts, b->impl, b->source, b->scope, b->nonLazy});
    return out;
}

void DiContainer::FinishInstallRoots() {
    // Plain pointers are copied because making an instance may add bindings. One unbound meanwhile
    // stays allocated in _retired with no contracts, hence the empty check below.
    std::vector<detail::Binding*> order;
    for (auto& b : _bindings) order.push_back(b.get());
    for (auto* b : order) {
        if (b->nonLazy && !b->contracts.empty()) Provide(*b, b->contracts.front());
    }
}

void DiContainer::FinishInstallInitialize() {
    std::set<void*> seen;
    for (void* p : ResolveAllRaw(typeid(IInitializable), true)) {
        // An object reached through several bindings is initialised once.
        if (p && seen.insert(p).second) static_cast<IInitializable*>(p)->Initialize();
    }
    for (void* p : ResolveAllRaw(typeid(IDisposable), true)) {
        auto* d = static_cast<IDisposable*>(p);
        if (d && std::find(_disposables.begin(), _disposables.end(), d) == _disposables.end()) _disposables.push_back(d);
    }
}

void DiContainer::Dispose() {
    if (_disposed) return;
    // Set first, so a nested Dispose returns at once. Instances already cached can still be
    // resolved while the disposables run, but new builds throw.
    _disposed = true;
    auto disposables = std::move(_disposables);
    _disposables.clear();
    for (auto it = disposables.rbegin(); it != disposables.rend(); ++it) {
        try {
            (*it)->Dispose();
        } catch (...) {
            engine::Debug::LogException(std::current_exception());
        }
    }
    // From here a Lazy that has not been read yet throws instead of resolving.
    _alive.reset();
    // The singles and cached entries share ownership, so they must go before _owned is emptied or
    // the newest-first release would not hold.
    _singles.clear();
    for (auto& b : _bindings) b->cached.reset();
    while (!_owned.empty()) {
        auto last = std::move(_owned.back());
        // Removed from the list before its destructor can run, so a destructor that calls back
        // finds the list consistent.
        _owned.pop_back();
        last.reset();
    }
}

void DiContainer::SetHierarchy(engine::GameObject* root, bool wholeScene) {
    _hierarchy = root;
    _hierarchyIsScene = wholeScene;
    // Remembers that a hierarchy was set even if root is null or later destroyed; FindInHierarchy
    // then finds nothing instead of searching every loaded scene.
    _hasHierarchy = true;
}

void DiContainer::InjectGameObject(engine::GameObject* go) {
    if (!go) return;
    // Targets are gathered before any is injected, so injection code that changes the tree does
    // not disturb the walk.
    std::vector<IInjectable*> targets;
    go->Walk(true, [&targets](const engine::GameObject& g) {
        for (auto& c : g.components()) {
            if (auto* i = dynamic_cast<IInjectable*>(c.get())) targets.push_back(i);
        }
        return true;
    });
    for (auto* t : targets) t->InjectDependencies(*this);
}

} // namespace di
