/*
 * Stores contracts by type and announces new ones to those awaiting them. Registration ends in one
 * method that rejects duplicates, stores the entry, publishes it and returns a handle for its
 * removal.
 */
#include "foundation/scenarios/Container.h"

#include "di/TypeName.h"

namespace Harrowby_::Fizzick {

rx::Disposable Container::Register(const std::shared_ptr<Contract>& contract) {
    if (!contract) throw std::invalid_argument("Value cannot be null. (Parameter 'contract')");
    // Through a reference, typeid gives the run-time type, not the declared one.
    const Contract& c = *contract;
    return Register(contract, &typeid(c));
}

rx::Disposable Container::Register(const std::shared_ptr<Contract>& contract, const std::type_info* type) {
    if (!type) throw std::invalid_argument("Value cannot be null. (Parameter 'type')");
    // a handle (not a composite holder, whose destructor would end the registration when dropped)
    rx::Disposable local = RegisterLocal(contract, *type);
    return rx::Disposable::Create([local] { local.Dispose(); });
}

rx::Disposable Container::RegisterLocal(const std::shared_ptr<Contract>& contract, const std::type_info& type) {
    bool taken = _state->contracts.count(type) > 0;
    // The same contract is refused under a second type too, hence the scan of all entries.
    for (const auto& [key, entry] : _state->contracts) taken = taken || entry.contract == contract;
    if (taken) {
        throw std::logic_error("Current type " + di::TypeName(std::type_index(type)) + " of contract is exists in container");
    }
    uint64_t registration = ++_state->nextRegistration;
    _state->contracts[type] = Entry{contract, registration};
    // Published after storing, so a subscriber that resolves at once finds it.
    _state->newContract.OnNext(contract);
    // A weak reference lets a handle outlive the container without keeping its contracts alive.
    std::weak_ptr<State> weak = _state;
    std::type_index key(type);
    return rx::Disposable::Create([weak, key, registration] {
        auto state = weak.lock();
        if (!state) return;
        auto it = state->contracts.find(key);
        // After registration 1 is replaced by 2, the first handle sees 2 and removes nothing.
        if (it != state->contracts.end() && it->second.registration == registration) state->contracts.erase(it);
    });
}

void Container::Unregister(const std::type_info& type) { _state->contracts.erase(type); }

std::shared_ptr<Contract> Container::Find(const std::type_info& type) const {
    auto it = _state->contracts.find(type);
    return it == _state->contracts.end() ? nullptr : it->second.contract;
}

} // namespace Harrowby_::Fizzick
