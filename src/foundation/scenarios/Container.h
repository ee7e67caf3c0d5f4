#pragma once
// The scenario kit's registry of contracts: one contract per type, resolved now, awaited, or followed.
#include "foundation/scenarios/Contract.h"
#include "rx/Disposable.h"
#include "rx/Observable.h"
#include "rx/Subject.h"

#include <cstdint>
#include <memory>
#include <typeindex>
#include <typeinfo>
#include <unordered_map>

namespace Harrowby_::Fizzick {

class Container : public rx::IDisposable {
public:
    Container() = default;
    Container(const Container&) = delete;
    Container& operator=(const Container&) = delete;

    /// Under the contract's run-time type; std::invalid_argument for a null contract.
    rx::Disposable Register(const std::shared_ptr<Contract>& contract);
    /// std::invalid_argument for a null type; disposing the handle unregisters this registration
    /// (dropping it does not).
    rx::Disposable Register(const std::shared_ptr<Contract>& contract, const std::type_info* type);
    /// std::logic_error "Current type {0} of contract is exists in container" when the type is taken or
    /// the contract is registered already. The handle removes this registration only (never a newer
    /// one of the same type).
    rx::Disposable RegisterLocal(const std::shared_ptr<Contract>& contract, const std::type_info& type);
    void Unregister(const std::type_info& type);

    /// The contract registered under exactly T, or nullptr; std::bad_cast when it is not a T.
    template <class T>
    std::shared_ptr<T> Resolve() const {
        return Cast<T>(Find(typeid(T)));
    }
    /// One value, then completion: the registered T now, else the first later registration of a T.
    template <class T>
    rx::Observable<std::shared_ptr<T>> ResolveAsync() const {
        return Follow<T>(true);
    }
    /// The registered T now (if any), then every later registration of a T; never completes.
    template <class T>
    rx::Observable<std::shared_ptr<T>> ResolveStream() const {
        return Follow<T>(false);
    }

    /// Forgets every registration; the container stays usable.
    void Dispose() override { _state->contracts.clear(); }

private:
    struct Entry {
        std::shared_ptr<Contract> contract;
        uint64_t registration = 0;
    };
    struct State {
        std::unordered_map<std::type_index, Entry> contracts;
        rx::Subject<std::shared_ptr<Contract>> newContract;
        uint64_t nextRegistration = 0;
    };

    std::shared_ptr<Contract> Find(const std::type_info& type) const;
    template <class T>
    static std::shared_ptr<T> Cast(const std::shared_ptr<Contract>& c) {
        if (!c) return nullptr;
        auto t = std::dynamic_pointer_cast<T>(c);
        if (!t) throw std::bad_cast();
        return t;
    }
    template <class T>
    rx::Observable<std::shared_ptr<T>> Follow(bool once) const {
        std::shared_ptr<State> state = _state;
        return rx::Observable<std::shared_ptr<T>>::Create([state, once](const rx::Observer<std::shared_ptr<T>>& o) {
            auto it = state->contracts.find(typeid(T));
            if (it != state->contracts.end()) {
                o.OnNext(Cast<T>(it->second.contract));
                if (once) {
                    o.OnCompleted();
                    return rx::Disposable();
                }
            }
            auto later = state->newContract.AsObservable()
                             .Where([](const std::shared_ptr<Contract>& c) { return std::dynamic_pointer_cast<T>(c) != nullptr; })
                             .Select([](const std::shared_ptr<Contract>& c) { return std::dynamic_pointer_cast<T>(c); });
            return (once ? later.First() : later).SubscribeObserver(o);
        });
    }

    std::shared_ptr<State> _state = std::make_shared<State>();
};

} // namespace Harrowby_::Fizzick
