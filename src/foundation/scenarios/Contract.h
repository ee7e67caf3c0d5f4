#pragma once
// Component contracts of the scenario kit: a contract attached to a target under an identifier, with
// a per-type list of every live contract, and extensions that bind contracts to scene objects.
#include "engine/Component.h"
#include "engine/GameObject.h"
#include "engine/Object.h"
#include "rx/Disposable.h"

#include <algorithm>
#include <memory>
#include <optional>
#include <stdexcept>
#include <string>
#include <vector>

namespace Harrowby_::Fizzick {

/// The target of a contract, held by handle: a scene object by its engine handle, a plain object by a
/// weak reference. Two targets are the same while the object lives; a dead target matches nothing, so
/// an object made later at the same address never finds a contract of the dead one.
struct ContractTarget {
    const void* identity = nullptr;
    engine::ObjectRef<engine::GameObject> sceneObject;
    std::weak_ptr<const void> plainObject;

    static ContractTarget Of(engine::GameObject* go) { return {go, engine::ObjectRef<engine::GameObject>(go), {}}; }
    static ContractTarget Of(const std::shared_ptr<const void>& obj) { return {obj.get(), {}, obj}; }
    explicit operator bool() const { return identity != nullptr; }
    /// False once the object is gone.
    bool IsAlive() const { return sceneObject ? true : !sceneObject.IsDestroyed() && !plainObject.expired(); }
    /// The same live object.
    bool SameAs(const ContractTarget& other) const {
        return identity == other.identity && IsAlive() && other.IsAlive();
    }
};

class Contract : public rx::IDisposable {
public:
    /// Documents a member of a contract; nothing reads it.
    class DescriptionAttribute {
    public:
        DescriptionAttribute() = default;
        explicit DescriptionAttribute(std::string description) : _description(std::move(description)) {}
        const std::string& Description() const { return _description; }

    private:
        std::string _description;
    };
    class InputAttribute : public DescriptionAttribute { using DescriptionAttribute::DescriptionAttribute; };
    class OutputAttribute : public DescriptionAttribute { using DescriptionAttribute::DescriptionAttribute; };
    class InternalAttribute : public DescriptionAttribute { using DescriptionAttribute::DescriptionAttribute; };

    ContractTarget Target;
    /// Absent and empty identifiers differ.
    std::optional<std::string> Identifier;

    /// Called once when the contract is attached.
    virtual void Initialize() {}
    void Dispose() override {}
};

/// T0 is the concrete contract class, default-constructible and derived from Contract<T0>.
template <class T0>
class ContractOf : public Contract {
public:
    /// Every live T0 in the order attached; the list owns them until their Dispose.
    static std::vector<std::shared_ptr<T0>>& Contracts() {
        static std::vector<std::shared_ptr<T0>> contracts;
        return contracts;
    }

    /// Attaches a new T0 to `target`: Target set, Initialize called, added to Contracts.
    static std::shared_ptr<T0> Attach(ContractTarget target, std::optional<std::string> identifier = std::nullopt) {
        auto contract = std::make_shared<T0>();
        contract->Target = std::move(target);
        contract->Identifier = std::move(identifier);
        contract->Initialize();
        Contracts().push_back(contract);
        return contract;
    }

    /// The contract TryGet finds, else a newly attached one. Throws std::invalid_argument for an
    /// absent first argument.
    static std::shared_ptr<T0> Get(const engine::Component* component, std::optional<std::string> identifier) {
        if (!component) throw std::invalid_argument("Value cannot be null. (Parameter 'component')");
        return Get(component->gameObject(), std::move(identifier));
    }
    static std::shared_ptr<T0> Get(engine::GameObject* sceneObject, std::optional<std::string> identifier) {
        if (!sceneObject) throw std::invalid_argument("Value cannot be null. (Parameter 'gameObject')");
        return Get(ContractTarget::Of(sceneObject), std::move(identifier));
    }
    static std::shared_ptr<T0> Get(ContractTarget obj, std::optional<std::string> identifier) {
        if (!obj) throw std::invalid_argument("Value cannot be null. (Parameter 'obj')");
        if (auto found = TryGet(obj, identifier)) return found;
        return Attach(std::move(obj), std::move(identifier));
    }

    /// The first live T0 on the very same target with an ordinally equal identifier, or nullptr.
    static std::shared_ptr<T0> TryGet(const engine::Component* component, const std::optional<std::string>& identifier) {
        if (!component) throw std::invalid_argument("Value cannot be null. (Parameter 'component')");
        return TryGet(component->gameObject(), identifier);
    }
    static std::shared_ptr<T0> TryGet(engine::GameObject* sceneObject, const std::optional<std::string>& identifier) {
        if (!sceneObject) throw std::invalid_argument("Value cannot be null. (Parameter 'gameObject')");
        return TryGet(ContractTarget::Of(sceneObject), identifier);
    }
    static std::shared_ptr<T0> TryGet(const ContractTarget& obj, const std::optional<std::string>& identifier) {
        if (!obj) throw std::invalid_argument("Value cannot be null. (Parameter 'obj')");
        for (const auto& c : Contracts()) {
            if (c->Target.SameAs(obj) && c->Identifier == identifier) return c;
        }
        return nullptr;
    }

    /// The contract of type T1 on this contract's target.
    template <class T1>
    std::shared_ptr<T1> GetSub(std::optional<std::string> identifier) const {
        return ContractOf<T1>::Get(Target, std::move(identifier));
    }

    /// Leaves Contracts (its first occurrence), then the base Dispose.
    void Dispose() override {
        auto& list = Contracts();
        auto it = std::find_if(list.begin(), list.end(), [this](const auto& c) { return c.get() == this; });
        std::shared_ptr<T0> keep; // this object stays alive until the end of the call
        if (it != list.end()) {
            keep = *it;
            list.erase(it);
        }
        Contract::Dispose();
    }
};

} // namespace Harrowby_::Fizzick

namespace Harrowby_::Fizzick::Extensions {

struct ContractExtension {
    template <class T>
    static std::shared_ptr<T> Get(const engine::Component* component, std::optional<std::string> identifier = std::nullopt) {
        return ContractOf<T>::Get(component, std::move(identifier));
    }
    template <class T>
    static std::shared_ptr<T> Get(engine::GameObject* sceneObject, std::optional<std::string> identifier = std::nullopt) {
        return ContractOf<T>::Get(sceneObject, std::move(identifier));
    }
    template <class T>
    static std::shared_ptr<T> TryGet(const engine::Component* component, const std::optional<std::string>& identifier = std::nullopt) {
        return ContractOf<T>::TryGet(component, identifier);
    }
    template <class T>
    static std::shared_ptr<T> TryGet(engine::GameObject* sceneObject, const std::optional<std::string>& identifier = std::nullopt) {
        return ContractOf<T>::TryGet(sceneObject, identifier);
    }
};

struct IDisposableExtension {
    /// Tied to the contract's target object when it is a scene object; disposed at once otherwise.
    static const rx::Disposable& AddTo(const rx::Disposable& disposable, const Contract* contract) {
        engine::GameObject* go = contract ? contract->Target.sceneObject.Get() : nullptr;
        if (go) return disposable.AddTo(go);
        disposable.Dispose();
        return disposable;
    }
};

} // namespace Harrowby_::Fizzick::Extensions
