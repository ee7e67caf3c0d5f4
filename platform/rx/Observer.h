#pragma once
// The receiving end of a stream: OnNext any number of times, then at most one OnError or OnCompleted.
// After the end (or Stop) every call is ignored.
#include "engine/Debug.h"

#include <exception>
#include <functional>
#include <memory>
#include <type_traits>

namespace rx {

/// The payload of streams without a value.
struct Unit {
    constexpr bool operator==(const Unit&) const = default;
};

template <class T>
struct ObserverCore {
    std::function<void(const T&)> onNext;
    std::function<void(std::exception_ptr)> onError;
    std::function<void()> onCompleted;
    bool stopped = false;
};

/// A shared handle to one observer; copies reach the same observer.
template <class T>
class Observer {
public:
    Observer() = default;
    Observer(std::function<void(const T&)> onNext, std::function<void(std::exception_ptr)> onError = {},
             std::function<void()> onCompleted = {})
        : _core(std::make_shared<ObserverCore<T>>()) {
        _core->onNext = std::move(onNext);
        _core->onError = std::move(onError);
        _core->onCompleted = std::move(onCompleted);
    }

    void OnNext(const T& value) const {
        ObserverCore<T>* c = _core.get();
        if (c && !c->stopped && c->onNext) c->onNext(value);
    }
    /// Ends the stream with an error; without an error handler the error is logged.
    void OnError(std::exception_ptr error) const {
        auto c = _core;
        if (!c || c->stopped) return;
        c->stopped = true;
        if (c->onError) {
            c->onError(error);
        } else {
            engine::Debug::LogException(error);
        }
    }
    void OnCompleted() const {
        auto c = _core;
        if (!c || c->stopped) return;
        c->stopped = true;
        if (c->onCompleted) c->onCompleted();
    }
    /// Ignores everything from now on, without calling the end handlers.
    void Stop() const {
        if (_core) _core->stopped = true;
    }
    bool isStopped() const { return !_core || _core->stopped; }

private:
    std::shared_ptr<ObserverCore<T>> _core;
};

namespace detail {

/// Calls a subscriber's callback with the value, or without it when the callback takes nothing.
template <class F, class T>
void InvokeWithValue(F& f, const T& value) {
    if constexpr (std::is_invocable_v<F&, const T&>) {
        f(value);
    } else {
        static_assert(std::is_invocable_v<F&>, "a subscriber takes the value or nothing");
        f();
    }
}

} // namespace detail

} // namespace rx
