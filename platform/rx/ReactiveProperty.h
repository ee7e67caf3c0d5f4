#pragma once
// ReactiveProperty<T>: a value that publishes its changes. A new subscriber receives the current value
// at once; SetValue with a value equal to the held one (operator==) changes nothing and tells nobody;
// a different value is stored first and then handed, synchronously, to every subscriber.
// ReadOnlyReactiveProperty<T> is a view of the same value without the setter.
#include "rx/Subject.h"

#include <concepts>
#include <memory>

namespace rx {

namespace detail {
template <class T>
struct PropertyCore {
    T value;
    std::shared_ptr<SubjectCore<T>> changes = std::make_shared<SubjectCore<T>>();

    Disposable Subscribe(const Observer<T>& observer) {
        // Subscribe first so a subscriber that ends at the current value (First) is let go again.
        Disposable d = changes->Subscribe(observer);
        observer.OnNext(value);
        return d;
    }
};
} // namespace detail

template <class T>
class ReadOnlyReactiveProperty : public Operators<T, ReadOnlyReactiveProperty<T>> {
public:
    explicit ReadOnlyReactiveProperty(std::shared_ptr<detail::PropertyCore<T>> core) : _core(std::move(core)) {}

    const T& Value() const { return _core->value; }
    bool HasObservers() const { return _core->changes->hasObservers(); }

    Disposable SubscribeObserver(const Observer<T>& observer) const { return _core->Subscribe(observer); }
    Observable<T> AsObservable() const {
        auto core = _core;
        return Observable<T>::Create([core](const Observer<T>& o) { return core->Subscribe(o); });
    }
    operator Observable<T>() const { return AsObservable(); }

private:
    std::shared_ptr<detail::PropertyCore<T>> _core;
};

template <class T>
class ReactiveProperty : public Operators<T, ReactiveProperty<T>> {
public:
    ReactiveProperty() : ReactiveProperty(T{}) {}
    explicit ReactiveProperty(T initial) : _core(std::make_shared<detail::PropertyCore<T>>()) {
        _core->value = std::move(initial);
    }
    /// A copy (a cloned component's field) holds the same value and has no subscribers.
    ReactiveProperty(const ReactiveProperty& other) : ReactiveProperty(other.Value()) {}
    ReactiveProperty(ReactiveProperty&&) noexcept = default;
    ReactiveProperty& operator=(const ReactiveProperty&) = delete;
    ReactiveProperty& operator=(ReactiveProperty&&) noexcept = default;

    const T& Value() const { return _core->value; }
    /// Stores and publishes `value` when it differs from the held one.
    void SetValue(T value) {
        if constexpr (std::equality_comparable<T>) {
            if (_core->value == value) return;
        }
        SetValueAndForceNotify(std::move(value));
    }
    /// Stores and publishes `value` even when it equals the held one.
    void SetValueAndForceNotify(T value) {
        auto core = _core; // a subscriber may destroy this property's owner
        core->value = std::move(value);
        T copy = core->value;
        core->changes->OnNext(copy);
    }
    bool HasObservers() const { return _core->changes->hasObservers(); }
    /// Completes every subscriber; later changes go nowhere.
    void Dispose() const { _core->changes->OnCompleted(); }

    ReadOnlyReactiveProperty<T> ToReadOnly() const { return ReadOnlyReactiveProperty<T>(_core); }
    operator ReadOnlyReactiveProperty<T>() const { return ToReadOnly(); }

    Disposable SubscribeObserver(const Observer<T>& observer) const { return _core->Subscribe(observer); }
    Observable<T> AsObservable() const {
        auto core = _core;
        return Observable<T>::Create([core](const Observer<T>& o) { return core->Subscribe(o); });
    }
    operator Observable<T>() const { return AsObservable(); }

private:
    std::shared_ptr<detail::PropertyCore<T>> _core;
};

} // namespace rx
