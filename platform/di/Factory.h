#pragma once
// Factories: a contract class derived from PlaceholderFactory<P, V> that callers hold and call
// Create(param) on, bound to an implementation of IFactory<P, V> that the container builds:
//
//   class Contract : public di::PlaceholderFactory<CommandCreateInput, std::shared_ptr<ICommand>> {};
//   Container.BindFactory<Contract>().FromFactory<CommandFactoryImpl>();
#include "di/DiContainer.h"

#include <stdexcept>

namespace di {

template <class P, class V>
class IFactory {
public:
    virtual ~IFactory() = default;
    virtual V Create(P param) = 0;
};

template <class P, class V>
class PlaceholderFactory : public IFactory<P, V> {
public:
    using Param = P;
    using Value = V;
    V Create(P param) override {
        if (!_impl) throw std::logic_error("factory " + TypeName(typeid(*this)) + " has no implementation bound");
        return _impl->Create(std::move(param));
    }
    /// The implementation that Create forwards to (owned by the container).
    void SetImplementation(IFactory<P, V>* impl) { _impl = impl; }

private:
    IFactory<P, V>* _impl = nullptr;
};

template <class Contract>
class FactoryBinder {
public:
    using P = typename Contract::Param;
    using V = typename Contract::Value;
    FactoryBinder(DiContainer& container, detail::Binding& binding) : _container(&container), _binding(&binding) {}

    /// Create goes to a new Impl (an IFactory<P, V> built from its dependencies); one factory and one
    /// implementation per binding.
    template <class Impl>
    FactoryBinder& FromFactory() {
        static_assert(std::is_base_of_v<IFactory<P, V>, Impl>, "the implementation must be an IFactory<P, V>");
        _binding->scope = detail::Scope::Cached;
        _binding->source = detail::Source::Factory;
        _binding->make = [](DiContainer& c, const detail::Binding& b) {
            detail::BuildContext ctx{c, &b.args};
            auto impl = detail::Construct<Impl>(ctx);
            auto contract = detail::Construct<Contract>(ctx);
            contract->SetImplementation(impl.get());
            auto owner = std::make_shared<std::pair<std::shared_ptr<Impl>, std::shared_ptr<Contract>>>(impl, contract);
            return detail::Made{contract.get(), owner, {}, false};
        };
        return *this;
    }
    template <class... A>
    FactoryBinder& WithArguments(A... values) {
        (_binding->args.push_back({typeid(A), std::make_shared<A>(std::move(values))}), ...);
        return *this;
    }

private:
    DiContainer* _container;
    detail::Binding* _binding;
};

template <class Contract>
FactoryBinder<Contract> DiContainer::BindFactory() {
    detail::Binding& b = AddBinding();
    b.contracts = {typeid(Contract)};
    b.casters = {&detail::Cast<Contract, Contract>};
    b.impl = typeid(Contract);
    b.scope = detail::Scope::Cached;
    return FactoryBinder<Contract>(*this, b);
}

} // namespace di
