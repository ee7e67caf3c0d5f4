#pragma once
// Internal records of the container: one Binding per binding statement, and how dependencies of a
// constructor or an injection method are resolved.
#include "di/TypeName.h"
#include "engine/Object.h"

#include <functional>
#include <memory>
#include <optional>
#include <stdexcept>
#include <tuple>
#include <type_traits>
#include <typeindex>
#include <vector>

namespace di {

class DiContainer;
template <class T>
class Lazy;

/// The list of what a class's constructor takes, in parameter order: `using Inject = di::Deps<CTime, SignalBus>;`
/// next to `MyService(CTime& time, SignalBus& bus)`. An entry T arrives as T& (a bound null is an
/// error), T* as T* (may be null), Lazy<T> as a Lazy<T>, std::vector<T*> as every binding of T, and
/// DiContainer as the container itself.
template <class... T>
struct Deps {};
/// A list of interfaces: `using Interfaces = di::Types<IGoodsProvider, IBookProfileSaver>;` in a class
/// lets BindInterfacesTo / BindInterfacesAndSelfTo bind it under each of them.
template <class... T>
struct Types {};

/// Resolving failed: nothing bound, a required value bound to null, a circular dependency, or a
/// component that is not in the hierarchy. The message names the contract and the object graph.
class ResolveException : public std::runtime_error {
public:
    using std::runtime_error::runtime_error;
};

/// What a FromMethod callback may take.
struct InjectContext {
    DiContainer& Container;
};

namespace detail {

/// An instance as a binding produced it: the pointer (as the implementation type), who owns it, and
/// for engine objects a handle that tells whether it is still there.
struct Made {
    void* ptr = nullptr;
    std::shared_ptr<void> owner;
    engine::ObjectRef<engine::Object> object;
    bool isObject = false;
    bool Valid() const { return !isObject || object.Get() != nullptr; }
};

struct Argument {
    std::type_index type;
    std::shared_ptr<void> value;
};

enum class Source : int32_t { None, New, Instance, Method, Resolve, Hierarchy, Factory };
enum class Scope : int32_t { Transient, Cached, Single };

using Caster = void* (*)(void*);
template <class From, class To>
void* Cast(void* p) {
    return static_cast<To*>(static_cast<From*>(p));
}

struct Binding {
    std::vector<std::type_index> contracts;
    std::vector<Caster> casters; // parallel to contracts: implementation pointer to contract pointer
    std::type_index impl = typeid(void);
    Source source = Source::None;
    Scope scope = Scope::Transient;
    bool nonLazy = false;
    std::function<Made(DiContainer&, const Binding&)> make;
    std::vector<Argument> args;
    std::optional<Made> cached;

    int IndexOf(std::type_index t) const {
        for (size_t i = 0; i < contracts.size(); ++i) {
            if (contracts[i] == t) return static_cast<int>(i);
        }
        return -1;
    }
};

/// Where a dependency is looked for: the binding's container and the binding's WithArguments values.
struct BuildContext {
    DiContainer& container;
    const std::vector<Argument>* args = nullptr;

    template <class T>
    T* FindArgument() const {
        if (!args) return nullptr;
        for (auto& a : *args) {
            if (a.type == typeid(T)) return static_cast<T*>(a.value.get());
        }
        return nullptr;
    }
};

template <class D>
struct Arg;

template <class T>
concept HasInjectList = requires { typename T::Inject; };
template <class T>
concept HasSetupMethod = requires { &T::Setup; };
template <class T>
concept HasInjectMethod = !HasInjectList<T> && requires { &T::Inject; };

template <class Impl, class... Ds>
std::shared_ptr<Impl> ConstructWith(BuildContext& ctx, Deps<Ds...>*) {
    // Braces resolve the arguments left to right, in declaration order.
    std::tuple<typename Arg<Ds>::type...> args{Arg<Ds>::Get(ctx)...};
    return std::apply([](auto&&... a) { return std::make_shared<Impl>(std::forward<decltype(a)>(a)...); },
                      std::move(args));
}

template <class Obj, class C, class R, class... P>
void CallMethod(BuildContext& ctx, Obj* obj, R (C::*method)(P...)) {
    std::tuple<typename Arg<std::remove_cvref_t<P>>::type...> args{Arg<std::remove_cvref_t<P>>::Get(ctx)...};
    std::apply([&](auto&&... a) { (obj->*method)(std::forward<decltype(a)>(a)...); }, std::move(args));
}

/// Calls the object's Setup(...) or Inject(...) method with resolved arguments, when it has one.
template <class T>
void InjectMethods(BuildContext& ctx, T* obj) {
    if constexpr (HasSetupMethod<T>) {
        CallMethod(ctx, obj, &T::Setup);
    } else if constexpr (HasInjectMethod<T>) {
        CallMethod(ctx, obj, &T::Inject);
    }
}

template <class Impl>
std::shared_ptr<Impl> Construct(BuildContext& ctx) {
    std::shared_ptr<Impl> made;
    if constexpr (HasInjectList<Impl>) {
        made = ConstructWith<Impl>(ctx, static_cast<typename Impl::Inject*>(nullptr));
    } else if constexpr (std::is_default_constructible_v<Impl>) {
        made = std::make_shared<Impl>();
    } else {
        static_assert(std::is_default_constructible_v<Impl>,
                      "declare the constructor's dependencies with `using Inject = di::Deps<...>;`");
    }
    InjectMethods(ctx, made.get());
    return made;
}

} // namespace detail
} // namespace di
