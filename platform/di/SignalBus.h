#pragma once
// The signal bus: typed signals declared on a container, fired and subscribed through its bus.
//
//   Container.DeclareSignal<ShowAlertSignal>();            // in an installer
//   _signalBus.Fire(ShowAlertSignal{"Settings/IdCopied"});
//   _signalBus.Subscribe<ShowAlertSignal>([this](const ShowAlertSignal& s) { ... }).AddTo(_disposables);
//   _signalBus.Subscribe<BackButtonPressedSignal>(this, &UIBase::OnBack); ... Unsubscribe(this, &UIBase::OnBack);
//
// A bus sees the signals declared on it and on its ancestors' buses; a signal declared on a scene's
// bus is seen by that scene only. Firing an undeclared signal throws SignalException (TryFire is
// silent). Delivery is synchronous, in subscription order; a subscriber's exception is logged and
// the others are still served; subscribers may subscribe and unsubscribe while a signal is delivered.
#include "di/TypeName.h"
#include "rx/Subject.h"

#include <cstring>
#include <memory>
#include <stdexcept>
#include <typeindex>
#include <unordered_map>
#include <vector>

namespace di {

class DiContainer;

class SignalException : public std::runtime_error {
public:
    using std::runtime_error::runtime_error;
};

class SignalBus {
public:
    /// `parent`: the bus of the parent container, or nullptr.
    explicit SignalBus(SignalBus* parent = nullptr) : _parent(parent) {}
    SignalBus(const SignalBus&) = delete;
    SignalBus& operator=(const SignalBus&) = delete;

    SignalBus* parent() const { return _parent; }

    /// Declares T on this bus; declaring it twice on one bus throws SignalException.
    template <class T>
    void Declare() {
        if (_declared.count(typeid(T))) throw SignalException("Signal '" + TypeName<T>() + "' is already declared");
        _declared.emplace(typeid(T), std::make_shared<rx::Subject<T>>());
        _declarationOrder.emplace_back(typeid(T));
    }
    /// The signal types declared on this bus itself, in declaration order.
    const std::vector<std::type_index>& DeclaredSignals() const { return _declarationOrder; }
    /// True when T is declared on this bus or an ancestor's.
    template <class T>
    bool IsDeclared() const {
        return Find<T>() != nullptr;
    }

    template <class T>
    void Fire(const T& signal) {
        rx::Subject<T>* s = Find<T>();
        if (!s) throw SignalException("Fired undeclared signal '" + TypeName<T>() + "'!");
        s->OnNext(signal);
    }
    template <class T>
    void Fire() {
        Fire(T{});
    }
    /// Fires when declared; false (and nothing else) when not.
    template <class T>
    bool TryFire(const T& signal) {
        rx::Subject<T>* s = Find<T>();
        if (!s) return false;
        s->OnNext(signal);
        return true;
    }
    template <class T>
    bool TryFire() {
        return TryFire(T{});
    }

    /// `callback` takes `const T&` or nothing; the handle unsubscribes.
    template <class T, class F>
    rx::Disposable Subscribe(F callback) {
        return Declared<T>("Subscribe to").Subscribe(std::move(callback));
    }
    /// Subscribes obj's method; Unsubscribe with the same object and method removes it.
    template <class T, class C, class M>
    void Subscribe(C* obj, M method) {
        rx::Disposable d = Declared<T>("Subscribe to").Subscribe([obj, method](const T& s) {
            if constexpr (std::is_invocable_v<M, C*, const T&>) {
                (obj->*method)(s);
            } else {
                (obj->*method)();
            }
        });
        _methodSubs.push_back({typeid(T), obj, Bytes(method), d});
    }
    template <class T, class C, class M>
    void Unsubscribe(C* obj, M method) {
        auto key = Bytes(method);
        for (auto it = _methodSubs.begin(); it != _methodSubs.end(); ++it) {
            if (it->signal == typeid(T) && it->object == obj && it->method == key) {
                rx::Disposable d = it->subscription;
                _methodSubs.erase(it);
                d.Dispose();
                return;
            }
        }
    }
    /// The stream of T's signals.
    template <class T>
    rx::Observable<T> GetStream() {
        return Declared<T>("GetStream of").AsObservable();
    }
    template <class T>
    size_t subscriberCount() {
        rx::Subject<T>* s = Find<T>();
        return s ? s->observerCount() : 0;
    }

private:
    template <class T>
    rx::Subject<T>* Find() const {
        for (const SignalBus* bus = this; bus; bus = bus->_parent) {
            auto it = bus->_declared.find(typeid(T));
            if (it != bus->_declared.end()) return static_cast<rx::Subject<T>*>(it->second.get());
        }
        return nullptr;
    }
    template <class T>
    rx::Subject<T>& Declared(const char* what) {
        rx::Subject<T>* s = Find<T>();
        if (!s) throw SignalException(std::string(what) + " undeclared signal '" + TypeName<T>() + "'!");
        return *s;
    }
    template <class M>
    static std::vector<char> Bytes(const M& method) {
        std::vector<char> out(sizeof(M));
        std::memcpy(out.data(), &method, sizeof(M));
        return out;
    }

    struct MethodSubscription {
        std::type_index signal;
        const void* object;
        std::vector<char> method;
        rx::Disposable subscription;
    };
    SignalBus* _parent;
    std::unordered_map<std::type_index, std::shared_ptr<void>> _declared;
    std::vector<std::type_index> _declarationOrder;
    std::vector<MethodSubscription> _methodSubs;
};

/// Installs a signal bus in a container (the project container, or a scene without a parent bus).
struct SignalBusInstaller {
    static void Install(DiContainer& container);
};

} // namespace di

#include "di/DiContainer.h"

namespace di {
template <class T>
void DiContainer::DeclareSignal() {
    if (!_bus) throw std::logic_error("DeclareSignal<" + TypeName<T>() + "> needs a signal bus in this container: call SignalBusInstaller::Install");
    _bus->Declare<T>();
}
} // namespace di
