#pragma once
// The injection container.
//
//   Container.Bind<CTime>().To<MServerTime>().AsSingle().NonLazy();
//   Container.BindInterfacesAndSelfTo<PlayerProfileController>().AsSingle();
//   Container.Bind<IDialogueUIProvider>().To<UIPopup>().FromComponentInHierarchy().AsCached();
//   Container.Bind<BookProfileData>().FromMethod([](di::InjectContext& ctx) { return ...; });
//
// A binding names one or more contracts, a source (FromNew by default, FromInstance, FromMethod,
// FromResolve, FromComponentInHierarchy, FromFactory) and a scope (AsTransient by default, AsCached:
// one instance for this binding, AsSingle: one instance of the implementation for the whole container,
// whatever contract asks). Resolve looks in this container first, then in its parents, so a child's
// binding shadows its parent's. A created object is built from its `using Inject = di::Deps<...>`
// list and then has its Setup(...) or Inject(...) method called with resolved arguments.
//
// Ownership: the container owns what it creates (released, newest first, when it is disposed); it never
// owns instances handed to FromInstance as pointers, nor engine components. Pointers it gives out are
// valid while the container lives (for components: while the component lives).
//
// FinishInstall (run by the contexts once the installers are done) makes the NonLazy bindings in binding
// order and initialises every IInitializable binding in binding order; Dispose disposes every
// IDisposable binding in reverse order.
#include "di/Binding.h"
#include "engine/GameObject.h"
#include "engine/Scene.h"
#include "rx/Disposable.h"

#include <map>
#include <memory>
#include <string>
#include <utility>
#include <vector>

namespace di {

class SignalBus;

/// Ended when the container ends (only for services bound under this interface).
using IDisposable = rx::IDisposable;

/// Initialised once the container is filled (only for services bound under this interface).
class IInitializable {
public:
    virtual ~IInitializable() = default;
    virtual void Initialize() = 0;
};

/// A component that the contexts inject when they inject their hierarchy: derive from
/// di::Injectable<YourComponent> and give the component a Setup(...) or Inject(...) method.
class IInjectable {
public:
    virtual ~IInjectable() = default;
    virtual void InjectDependencies(DiContainer& container) = 0;
};

template <class Impl, class... Contracts>
class Binder;
template <class Contract>
class FactoryBinder;

class DiContainer {
public:
    /// A container whose lookups fall back to `parent`. When an ancestor has a signal bus, this
    /// container gets a bus of its own whose parent is that one (signals declared here stay here).
    explicit DiContainer(DiContainer* parent = nullptr);
    ~DiContainer();
    DiContainer(const DiContainer&) = delete;
    DiContainer& operator=(const DiContainer&) = delete;

    DiContainer* parent() const { return _parent; }
    /// The ancestors, nearest first.
    std::vector<DiContainer*> ParentContainers() const;
    std::unique_ptr<DiContainer> CreateSubContainer() { return std::make_unique<DiContainer>(this); }

    // ---- bindings ----
    template <class First, class... More>
    Binder<First, First, More...> Bind();
    /// Removes this container's bindings of the contracts and binds them anew. Later resolves get the
    /// new binding; what earlier resolves handed out stays as it was.
    template <class First, class... More>
    Binder<First, First, More...> Rebind();
    /// Removes the contract from this container's bindings; false when none had it.
    template <class T>
    bool Unbind();
    /// Binds Impl under every interface in Impl::Interfaces (and IInitializable / IDisposable when
    /// it derives from them).
    template <class Impl>
    auto BindInterfacesTo();
    /// The same, and under Impl itself.
    template <class Impl>
    auto BindInterfacesAndSelfTo();
    /// Bind<T>().FromInstance(&instance).
    template <class T>
    Binder<T, T> BindInstance(T& instance);
    /// A factory contract (derived from PlaceholderFactory<P, V>); see Factory.h.
    template <class Contract>
    FactoryBinder<Contract> BindFactory();
    /// Declares a signal type on this container's signal bus (see SignalBus).
    template <class T>
    void DeclareSignal();

    /// What this container's bindings are, in binding order.
    struct BindingInfo {
        std::vector<std::type_index> contracts;
        std::type_index implementation;
        detail::Source source;
        detail::Scope scope;
        bool nonLazy;
    };
    std::vector<BindingInfo> Bindings() const;

    /// True when T is bound here or in a parent.
    template <class T>
    bool HasBinding() const {
        return FindBinding(typeid(T)).first != nullptr;
    }

    // ---- resolving ----
    /// The instance bound to T (null when it was bound to null). Throws ResolveException when T is
    /// bound nowhere.
    template <class T>
    T* Resolve() {
        return static_cast<T*>(ResolveRaw(typeid(T), true));
    }
    /// Like Resolve, but nullptr when T is bound nowhere.
    template <class T>
    T* TryResolve() {
        return static_cast<T*>(ResolveRaw(typeid(T), false));
    }
    /// Every binding of T: this container's in binding order, then its parents'.
    template <class T>
    std::vector<T*> ResolveAll() {
        std::vector<T*> out;
        for (void* p : ResolveAllRaw(typeid(T), false)) out.push_back(static_cast<T*>(p));
        return out;
    }
    /// A new T built from its dependencies (not bound; owned by the caller).
    template <class T>
    std::shared_ptr<T> Instantiate() {
        detail::BuildContext ctx{*this};
        return detail::Construct<T>(ctx);
    }
    /// Calls obj's Setup(...) or Inject(...) method with resolved arguments.
    template <class T>
    void Inject(T* obj) {
        detail::BuildContext ctx{*this};
        detail::InjectMethods(ctx, obj);
    }
    /// Injects every IInjectable component of go and its descendants (inactive ones too), parent first.
    void InjectGameObject(engine::GameObject* go);

    // ---- life ----
    /// Makes the NonLazy bindings, then initialises the IInitializable ones, both in binding order
    /// (FinishInstallRoots then FinishInstallInitialize; the contexts inject their hierarchy between).
    void FinishInstall() {
        FinishInstallRoots();
        FinishInstallInitialize();
    }
    void FinishInstallRoots();
    void FinishInstallInitialize();
    /// Disposes the IDisposable bindings in reverse binding order and releases what it created.
    void Dispose();
    bool isDisposed() const { return _disposed; }
    /// Where FromComponentInHierarchy looks: the object's subtree, or its whole scene. Without one
    /// it looks through every loaded scene.
    void SetHierarchy(engine::GameObject* root, bool wholeScene);
    template <class T>
    T* FindInHierarchy(bool includeInactive) const;
    /// A token that expires when the container ends (for handles that outlive it, as Lazy).
    std::weak_ptr<void> aliveToken() const { return _alive; }

    /// This container's own signal bus, or nullptr.
    SignalBus* ownSignalBus() const { return _bus.get(); }
    /// Gives this container a signal bus of its own (see SignalBusInstaller).
    SignalBus& InstallSignalBus();

    // ---- used by the binders ----
    detail::Binding& AddBinding();
    void* ResolveRaw(std::type_index type, bool required);
    std::vector<void*> ResolveAllRaw(std::type_index type, bool localOnly);
    void* Provide(detail::Binding& binding, std::type_index contract);
    /// Keeps `owner` alive until the container is disposed.
    void Own(std::shared_ptr<void> owner);
    std::string UnresolvedMessage(std::type_index type) const;

private:
    std::pair<detail::Binding*, DiContainer*> FindBinding(std::type_index type) const;
    detail::Made Obtain(detail::Binding& binding);
    detail::Made Build(detail::Binding& binding);

    DiContainer* _parent;
    std::vector<std::unique_ptr<detail::Binding>> _bindings;
    std::vector<std::unique_ptr<detail::Binding>> _retired; // unbound, kept for binders still in use
    std::map<std::pair<std::type_index, int32_t>, detail::Made> _singles;
    std::vector<std::shared_ptr<void>> _owned;
    std::vector<IDisposable*> _disposables;
    std::vector<const detail::Binding*> _building;
    engine::ObjectRef<engine::GameObject> _hierarchy;
    bool _hierarchyIsScene = false;
    bool _hasHierarchy = false;
    std::unique_ptr<SignalBus> _bus;
    std::shared_ptr<int> _alive = std::make_shared<int>(0);
    bool _disposed = false;
};

/// A dependency resolved when first read. Valid while its container lives; reading it after the
/// container ended throws std::logic_error.
template <class T>
class Lazy {
public:
    Lazy() = default;
    explicit Lazy(DiContainer& container) : _container(&container), _alive(container.aliveToken()) {}

    T* Value() const {
        if (!_resolved) {
            if (!_container || _alive.expired()) {
                throw std::logic_error("Lazy<" + TypeName<T>() + "> read without a live container");
            }
            _value = _container->Resolve<T>();
            _resolved = true;
        }
        return _value;
    }
    T* operator->() const { return Value(); }
    T& operator*() const { return *Value(); }

private:
    DiContainer* _container = nullptr;
    std::weak_ptr<void> _alive;
    mutable T* _value = nullptr;
    mutable bool _resolved = false;
};

/// The container as installers see it: `Container.Bind<CTime>()...`.
class ContainerRef {
public:
    ContainerRef() = default;
    ContainerRef(DiContainer* c) : _c(c) {}
    DiContainer* get() const { return _c; }
    DiContainer* operator->() const { return _c; }
    operator DiContainer&() const { return *_c; }

    template <class... C>
    auto Bind() const {
        return _c->Bind<C...>();
    }
    template <class... C>
    auto Rebind() const {
        return _c->Rebind<C...>();
    }
    template <class T>
    bool Unbind() const {
        return _c->Unbind<T>();
    }
    template <class Impl>
    auto BindInterfacesTo() const {
        return _c->BindInterfacesTo<Impl>();
    }
    template <class Impl>
    auto BindInterfacesAndSelfTo() const {
        return _c->BindInterfacesAndSelfTo<Impl>();
    }
    template <class T>
    auto BindInstance(T& instance) const {
        return _c->BindInstance(instance);
    }
    template <class Contract>
    auto BindFactory() const {
        return _c->BindFactory<Contract>();
    }
    template <class T>
    void DeclareSignal() const {
        _c->DeclareSignal<T>();
    }
    template <class T>
    T* Resolve() const {
        return _c->Resolve<T>();
    }
    template <class T>
    T* TryResolve() const {
        return _c->TryResolve<T>();
    }
    template <class T>
    std::vector<T*> ResolveAll() const {
        return _c->ResolveAll<T>();
    }
    template <class T>
    bool HasBinding() const {
        return _c->HasBinding<T>();
    }
    template <class T>
    void Inject(T* obj) const {
        _c->Inject(obj);
    }
    std::vector<DiContainer*> ParentContainers() const { return _c->ParentContainers(); }

private:
    DiContainer* _c = nullptr;
};

/// A plain installer: InstallBindings fills `Container` (set by whoever runs it).
class Installer {
public:
    virtual ~Installer() = default;
    virtual void InstallBindings() = 0;
    ContainerRef Container;
};

namespace detail {

template <class D>
struct Arg {
    using type = D&;
    static D& Get(BuildContext& ctx) {
        if (D* a = ctx.FindArgument<D>()) return *a;
        D* p = ctx.container.template Resolve<D>();
        if (!p) throw ResolveException("'" + TypeName<D>() + "' is bound to null where a value is required");
        return *p;
    }
};
template <class D>
struct Arg<D*> {
    using type = D*;
    static D* Get(BuildContext& ctx) {
        if (D* a = ctx.FindArgument<D>()) return a;
        return ctx.container.template Resolve<D>();
    }
};
template <class D>
struct Arg<Lazy<D>> {
    using type = Lazy<D>;
    static Lazy<D> Get(BuildContext& ctx) { return Lazy<D>(ctx.container); }
};
template <class D>
struct Arg<std::vector<D*>> {
    using type = std::vector<D*>;
    static std::vector<D*> Get(BuildContext& ctx) { return ctx.container.template ResolveAll<D>(); }
};
template <>
struct Arg<DiContainer> {
    using type = DiContainer&;
    static DiContainer& Get(BuildContext& ctx) { return ctx.container; }
};

template <class T>
struct InterfacesOf {
    using type = Types<>;
};
template <class T>
    requires requires { typename T::Interfaces; }
struct InterfacesOf<T> {
    using type = typename T::Interfaces;
};

template <class... A, class... B>
Types<A..., B...> Concat(Types<A...>, Types<B...>);
template <bool Yes, class T>
using TypesIf = std::conditional_t<Yes, Types<T>, Types<>>;

template <class Impl, bool Self>
using InterfaceList = decltype(Concat(
    Concat(std::conditional_t<Self, Types<Impl>, Types<>>{}, typename InterfacesOf<Impl>::type{}),
    Concat(TypesIf<std::is_base_of_v<IInitializable, Impl>, IInitializable>{},
           TypesIf<std::is_base_of_v<IDisposable, Impl>, IDisposable>{})));

template <class Impl, class List>
struct BinderFor;
template <class Impl, class... C>
struct BinderFor<Impl, Types<C...>> {
    using type = Binder<Impl, C...>;
};

template <class F>
decltype(auto) CallMethodSource(F& f, DiContainer& c) {
    if constexpr (std::is_invocable_v<F&, InjectContext&>) {
        InjectContext ctx{c};
        return f(ctx);
    } else if constexpr (std::is_invocable_v<F&, DiContainer&>) {
        return f(c);
    } else {
        return f();
    }
}

template <class R>
struct MethodResult;
template <class X>
struct MethodResult<X*> {
    using type = X;
    static Made ToMade(X* p) { return {p, nullptr, {}, false}; }
};
template <class X>
struct MethodResult<std::unique_ptr<X>> {
    using type = X;
    static Made ToMade(std::unique_ptr<X> p) {
        std::shared_ptr<X> s = std::move(p);
        return {s.get(), s, {}, false};
    }
};
template <class X>
struct MethodResult<std::shared_ptr<X>> {
    using type = X;
    static Made ToMade(std::shared_ptr<X> p) { return {p.get(), p, {}, false}; }
};

/// A caster from Impl to C; none while Impl is not (yet) a C (Bind<A, B>() before To<>()).
template <class Impl, class C>
constexpr Caster CasterFor() {
    if constexpr (std::is_convertible_v<Impl*, C*>) {
        return &Cast<Impl, C>;
    } else {
        return nullptr;
    }
}

template <class Impl>
Made MadeFromObject(Impl* p) {
    Made m{p, nullptr, {}, false};
    if constexpr (std::is_base_of_v<engine::Object, Impl>) {
        m.isObject = true;
        m.object = static_cast<engine::Object*>(p);
    }
    return m;
}

} // namespace detail

/// The fluent binding statement. Impl is the implementation type known so far.
template <class Impl, class... Contracts>
class Binder {
public:
    Binder(DiContainer& container, detail::Binding& binding) : _container(&container), _binding(&binding) {
        _binding->impl = typeid(Impl);
        _binding->casters = {detail::CasterFor<Impl, Contracts>()...};
        // Engine objects (components) live in the scene tree: they need an explicit source.
        if constexpr (!std::is_abstract_v<Impl> && !std::is_base_of_v<engine::Object, Impl> &&
                      (detail::HasInjectList<Impl> || std::is_default_constructible_v<Impl>)) {
            if (_binding->source == detail::Source::None || _binding->source == detail::Source::New) FromNew();
        }
    }

    /// The implementation bound under the contracts (made with FromNew unless another source follows).
    template <class I>
    Binder<I, Contracts...> To() {
        static_assert((std::is_convertible_v<I*, Contracts*> && ...), "the implementation must derive from every contract");
        _binding->make = nullptr;
        _binding->source = detail::Source::None;
        return Binder<I, Contracts...>(*_container, *_binding);
    }
    /// A new Impl built from its dependencies (the default for a constructible implementation).
    Binder& FromNew() {
        static_assert(!std::is_base_of_v<engine::Object, Impl>,
                      "engine objects are not made with new: use FromComponentInHierarchy, FromInstance or FromMethod");
        _binding->source = detail::Source::New;
        _binding->make = [](DiContainer& c, const detail::Binding& b) {
            detail::BuildContext ctx{c, &b.args};
            auto made = detail::Construct<Impl>(ctx);
            return detail::Made{made.get(), made, {}, false};
        };
        return *this;
    }
    /// An existing object, not owned (an engine object is followed by handle).
    template <class X>
    Binder<X, Contracts...> FromInstance(X* instance) {
        auto next = Binder<X, Contracts...>(*_container, *_binding);
        _binding->source = detail::Source::Instance;
        detail::Made made = detail::MadeFromObject<X>(instance);
        _binding->make = [made](DiContainer&, const detail::Binding&) { return made; };
        return next;
    }
    /// An object whose ownership the container shares.
    template <class X>
    Binder<X, Contracts...> FromInstance(std::shared_ptr<X> instance) {
        auto next = Binder<X, Contracts...>(*_container, *_binding);
        _binding->source = detail::Source::Instance;
        _binding->make = [instance](DiContainer&, const detail::Binding&) {
            return detail::Made{instance.get(), instance, {}, false};
        };
        return next;
    }
    /// `method` (taking InjectContext&, DiContainer& or nothing) gives the instance: a pointer (not
    /// owned), a unique_ptr or a shared_ptr (owned). Run at every resolve while the binding is transient.
    template <class F>
    auto FromMethod(F method) {
        using R = std::decay_t<decltype(detail::CallMethodSource(method, *_container))>;
        using X = typename detail::MethodResult<R>::type;
        auto next = Binder<X, Contracts...>(*_container, *_binding);
        _binding->source = detail::Source::Method;
        _binding->make = [method](DiContainer& c, const detail::Binding&) mutable {
            return detail::MethodResult<R>::ToMade(detail::CallMethodSource(method, c));
        };
        return next;
    }
    /// The instance that the container resolves for Impl itself.
    Binder& FromResolve() {
        _binding->source = detail::Source::Resolve;
        _binding->make = [](DiContainer& c, const detail::Binding&) {
            return detail::MadeFromObject<Impl>(c.Resolve<Impl>());
        };
        return *this;
    }
    /// The first Impl component of the container's hierarchy (inactive objects too unless told).
    Binder& FromComponentInHierarchy(bool includeInactive = true) {
        _binding->source = detail::Source::Hierarchy;
        _binding->make = [includeInactive](DiContainer& c, const detail::Binding&) {
            Impl* found = c.FindInHierarchy<Impl>(includeInactive);
            if (!found) {
                throw ResolveException("Could not find a component of type '" + TypeName<Impl>() + "' in the hierarchy");
            }
            return detail::MadeFromObject<Impl>(found);
        };
        return *this;
    }
    /// A factory object F (built by the container and kept for this binding) whose Create() gives
    /// the instance, as FromMethod's results.
    template <class F>
    Binder& FromFactory() {
        _binding->source = detail::Source::Factory;
        std::shared_ptr<F> factory;
        _binding->make = [factory](DiContainer& c, const detail::Binding& b) mutable {
            if (!factory) {
                detail::BuildContext ctx{c, &b.args};
                factory = detail::Construct<F>(ctx);
            }
            using R = std::decay_t<decltype(factory->Create())>;
            return detail::MethodResult<R>::ToMade(factory->Create());
        };
        return *this;
    }

    Binder& AsSingle() {
        _binding->scope = detail::Scope::Single;
        return *this;
    }
    Binder& AsCached() {
        _binding->scope = detail::Scope::Cached;
        return *this;
    }
    Binder& AsTransient() {
        _binding->scope = detail::Scope::Transient;
        return *this;
    }
    /// Made when the container is filled, in binding order.
    Binder& NonLazy() {
        _binding->nonLazy = true;
        return *this;
    }
    /// Values given to the constructor or injection method in place of resolving their types.
    template <class... A>
    Binder& WithArguments(A... values) {
        (_binding->args.push_back({typeid(A), std::make_shared<A>(std::move(values))}), ...);
        return *this;
    }

private:
    template <class, class...>
    friend class Binder;
    DiContainer* _container;
    detail::Binding* _binding;
};

// ---- DiContainer templates ----

template <class First, class... More>
Binder<First, First, More...> DiContainer::Bind() {
    detail::Binding& b = AddBinding();
    b.contracts = {typeid(First), typeid(More)...};
    return Binder<First, First, More...>(*this, b);
}

template <class First, class... More>
Binder<First, First, More...> DiContainer::Rebind() {
    Unbind<First>();
    (Unbind<More>(), ...);
    return Bind<First, More...>();
}

template <class T>
bool DiContainer::Unbind() {
    bool removed = false;
    for (size_t i = 0; i < _bindings.size();) {
        detail::Binding& b = *_bindings[i];
        int at = b.IndexOf(typeid(T));
        if (at < 0) {
            ++i;
            continue;
        }
        removed = true;
        b.contracts.erase(b.contracts.begin() + at);
        b.casters.erase(b.casters.begin() + at);
        if (b.contracts.empty()) {
            _retired.push_back(std::move(_bindings[i]));
            _bindings.erase(_bindings.begin() + static_cast<std::ptrdiff_t>(i));
        } else {
            ++i;
        }
    }
    return removed;
}

namespace detail {
template <class Impl, class... C>
Binder<Impl, C...> BindTypes(DiContainer& container, Types<C...>*) {
    Binding& b = container.AddBinding();
    b.contracts = {typeid(C)...};
    return Binder<Impl, C...>(container, b);
}
} // namespace detail

template <class Impl>
auto DiContainer::BindInterfacesTo() {
    return detail::BindTypes<Impl>(*this, static_cast<detail::InterfaceList<Impl, false>*>(nullptr));
}

template <class Impl>
auto DiContainer::BindInterfacesAndSelfTo() {
    return detail::BindTypes<Impl>(*this, static_cast<detail::InterfaceList<Impl, true>*>(nullptr));
}

template <class T>
Binder<T, T> DiContainer::BindInstance(T& instance) {
    return Bind<T>().FromInstance(&instance);
}

template <class T>
T* DiContainer::FindInHierarchy(bool includeInactive) const {
    if (!_hasHierarchy) return engine::FindObjectOfType<T>(includeInactive);
    engine::GameObject* root = _hierarchy.Get();
    if (!root) return nullptr;
    if (!_hierarchyIsScene || !root->scene()) return root->GetComponentInChildren<T>(includeInactive);
    for (engine::GameObject* go : root->scene()->GetRootGameObjects()) {
        if (T* found = go->GetComponentInChildren<T>(includeInactive)) return found;
    }
    return nullptr;
}

/// Base of components that the contexts inject: `class App : public engine::Component,
/// public di::Injectable<App>` with `void Setup(...)`.
template <class Self>
class Injectable : public IInjectable {
public:
    void InjectDependencies(DiContainer& container) override { container.Inject(static_cast<Self*>(this)); }
};

} // namespace di
