#pragma once
// Streams of values: Observable<T> and the operators the game uses.
//
//   auto sub = source.Where([](int v) { return v > 0; }).Take(3).Subscribe([](int v) { ... });
//   sub.AddTo(_disposables);
//   int first = co_await source;          // inside an engine::Task: the first value
//
// An Observable is a cheap shared description of a stream; each Subscribe starts one subscription.
// A subscriber's callback may take the value or nothing. An exception thrown by a subscriber is
// logged and does not reach the source or the other subscribers; an exception thrown by an
// operator's function ends that subscription with OnError. Without an error handler errors are logged.
#include "engine/Task.h"
#include "rx/Disposable.h"
#include "rx/FrameScheduler.h"
#include "rx/Observer.h"

#include <functional>
#include <memory>
#include <optional>
#include <stdexcept>
#include <type_traits>
#include <utility>
#include <vector>

namespace rx {

template <class T>
class Observable;

namespace detail {
struct NoHandler {};

template <class T>
Observer<T> Forward(const Observer<T>& downstream, std::function<void(const T&)> onNext) {
    return Observer<T>(
        std::move(onNext), [downstream](std::exception_ptr e) { downstream.OnError(e); },
        [downstream] { downstream.OnCompleted(); });
}
} // namespace detail

/// Thrown into OnError by First when the stream ends without a value.
class EmptySequenceError : public std::runtime_error {
public:
    EmptySequenceError() : std::runtime_error("Sequence contains no elements.") {}
};

/// Operators shared by every stream type (Observable, Subject, ReactiveProperty, ReactiveCommand...).
/// `Self` provides SubscribeObserver(const Observer<T>&) and AsObservable().
template <class T, class Self>
class Operators {
public:
    /// Subscribes callbacks; the handle ends the subscription. onNext takes `const T&` or nothing.
    template <class OnNext, class OnError = detail::NoHandler, class OnCompleted = detail::NoHandler>
    Disposable Subscribe(OnNext onNext, OnError onError = {}, OnCompleted onCompleted = {}) const;

    /// Values for which `predicate` holds.
    template <class P>
    Observable<T> Where(P predicate) const;
    /// Each value mapped by `f`.
    template <class F>
    Observable<std::decay_t<std::invoke_result_t<F&, const T&>>> Select(F f) const;
    /// The first value, then completion; OnError(EmptySequenceError) when the stream ends first.
    Observable<T> First() const;
    template <class P>
    Observable<T> First(P predicate) const {
        return Where(std::move(predicate)).First();
    }
    /// The first `count` values, then completion (completes at once for count <= 0).
    Observable<T> Take(int count) const;
    /// Values while `predicate` holds; completes at the first value for which it does not.
    template <class P>
    Observable<T> TakeWhile(P predicate) const;
    /// Every value after the first `count`.
    Observable<T> Skip(int count) const;
    /// Drops values while `predicate` holds; from the first value for which it does not, every value.
    template <class P>
    Observable<T> SkipWhile(P predicate) const;
    /// Values that differ from the one before (needs operator==).
    Observable<T> DistinctUntilChanged() const;
    /// Values of this stream and `other`; completes when both have.
    Observable<T> Merge(const Observable<T>& other) const;
    /// Collects values into bursts: a burst is handed on when `quietSeconds` pass without a value
    /// (and when the source completes with values pending).
    Observable<std::vector<T>> BufferUntilQuiet(double quietSeconds) const;
    /// The values with their payload dropped.
    Observable<Unit> AsUnitObservable() const;

    /// A task that finishes with the first value (faulted with EmptySequenceError when the stream
    /// ends first, or with the stream's error).
    engine::Task<T> ToTask() const;
    /// Awaiting a stream inside an engine::Task waits for its first value.
    auto operator co_await() const { return ToTask().operator co_await(); }

private:
    const Self& self() const { return static_cast<const Self&>(*this); }
};

template <class T>
class Observable : public Operators<T, Observable<T>> {
public:
    using value_type = T;
    using SubscribeFn = std::function<Disposable(const Observer<T>&)>;

    /// A stream that never produces anything.
    Observable() = default;
    explicit Observable(SubscribeFn subscribe) : _subscribe(std::make_shared<SubscribeFn>(std::move(subscribe))) {}

    /// A stream whose every subscription runs `subscribe` with its observer; the returned handle
    /// ends that subscription.
    static Observable Create(SubscribeFn subscribe) { return Observable(std::move(subscribe)); }
    /// A stream that completes at once.
    static Observable Empty() {
        return Create([](const Observer<T>& o) {
            o.OnCompleted();
            return Disposable();
        });
    }
    /// One value, then completion.
    static Observable Return(T value) {
        return Create([value](const Observer<T>& o) {
            o.OnNext(value);
            o.OnCompleted();
            return Disposable();
        });
    }
    /// The values of all streams; completes when all have.
    static Observable Merge(std::vector<Observable> sources);

    Disposable SubscribeObserver(const Observer<T>& observer) const {
        if (!_subscribe) return {};
        return (*_subscribe)(observer);
    }
    const Observable& AsObservable() const { return *this; }

private:
    std::shared_ptr<SubscribeFn> _subscribe;
};

/// Merge of streams of one value type: rx::Merge(a, b, c).
template <class T, class... Rest>
Observable<T> Merge(const Observable<T>& first, const Rest&... rest) {
    return Observable<T>::Merge({first, Observable<T>(rest)...});
}

// ---- implementation ----

template <class T, class Self>
template <class OnNext, class OnError, class OnCompleted>
Disposable Operators<T, Self>::Subscribe(OnNext onNext, OnError onError, OnCompleted onCompleted) const {
    auto upstream = std::make_shared<SingleAssignmentDisposable>();
    std::function<void(std::exception_ptr)> errorFn;
    if constexpr (std::is_same_v<OnError, detail::NoHandler>) {
        errorFn = [upstream](std::exception_ptr e) {
            upstream->Dispose();
            engine::Debug::LogException(e);
        };
    } else {
        errorFn = [upstream, onError](std::exception_ptr e) mutable {
            upstream->Dispose();
            try {
                onError(e);
            } catch (...) {
                engine::Debug::LogException(std::current_exception());
            }
        };
    }
    std::function<void()> completedFn;
    if constexpr (std::is_same_v<OnCompleted, detail::NoHandler>) {
        completedFn = [upstream] { upstream->Dispose(); };
    } else {
        completedFn = [upstream, onCompleted]() mutable {
            upstream->Dispose();
            try {
                onCompleted();
            } catch (...) {
                engine::Debug::LogException(std::current_exception());
            }
        };
    }
    Observer<T> observer(
        [onNext](const T& value) mutable {
            try {
                detail::InvokeWithValue(onNext, value);
            } catch (...) {
                engine::Debug::LogException(std::current_exception());
            }
        },
        std::move(errorFn), std::move(completedFn));
    upstream->Set(self().SubscribeObserver(observer));
    return Disposable::Create([observer, upstream] {
        observer.Stop();
        upstream->Dispose();
    });
}

template <class T, class Self>
template <class P>
Observable<T> Operators<T, Self>::Where(P predicate) const {
    Observable<T> source = self().AsObservable();
    return Observable<T>::Create([source, predicate](const Observer<T>& o) {
        return source.SubscribeObserver(detail::Forward<T>(o, [o, predicate](const T& v) mutable {
            bool pass;
            try {
                pass = predicate(v);
            } catch (...) {
                o.OnError(std::current_exception());
                return;
            }
            if (pass) o.OnNext(v);
        }));
    });
}

template <class T, class Self>
template <class F>
Observable<std::decay_t<std::invoke_result_t<F&, const T&>>> Operators<T, Self>::Select(F f) const {
    using R = std::decay_t<std::invoke_result_t<F&, const T&>>;
    Observable<T> source = self().AsObservable();
    return Observable<R>::Create([source, f](const Observer<R>& o) {
        return source.SubscribeObserver(Observer<T>(
            [o, f](const T& v) mutable {
                std::optional<R> mapped;
                try {
                    mapped.emplace(f(v));
                } catch (...) {
                    o.OnError(std::current_exception());
                    return;
                }
                o.OnNext(*mapped);
            },
            [o](std::exception_ptr e) { o.OnError(e); }, [o] { o.OnCompleted(); }));
    });
}

template <class T, class Self>
Observable<T> Operators<T, Self>::First() const {
    Observable<T> source = self().AsObservable();
    return Observable<T>::Create([source](const Observer<T>& o) {
        return source.SubscribeObserver(Observer<T>(
            [o](const T& v) {
                o.OnNext(v);
                o.OnCompleted();
            },
            [o](std::exception_ptr e) { o.OnError(e); },
            [o] { o.OnError(std::make_exception_ptr(EmptySequenceError())); }));
    });
}

template <class T, class Self>
Observable<T> Operators<T, Self>::Take(int count) const {
    Observable<T> source = self().AsObservable();
    return Observable<T>::Create([source, count](const Observer<T>& o) {
        if (count <= 0) {
            o.OnCompleted();
            return Disposable();
        }
        auto left = std::make_shared<int>(count);
        return source.SubscribeObserver(detail::Forward<T>(o, [o, left](const T& v) {
            if (*left <= 0) return;
            --*left;
            o.OnNext(v);
            if (*left == 0) o.OnCompleted();
        }));
    });
}

template <class T, class Self>
template <class P>
Observable<T> Operators<T, Self>::TakeWhile(P predicate) const {
    Observable<T> source = self().AsObservable();
    return Observable<T>::Create([source, predicate](const Observer<T>& o) {
        return source.SubscribeObserver(detail::Forward<T>(o, [o, predicate](const T& v) mutable {
            bool pass;
            try {
                pass = predicate(v);
            } catch (...) {
                o.OnError(std::current_exception());
                return;
            }
            if (pass) {
                o.OnNext(v);
            } else {
                o.OnCompleted();
            }
        }));
    });
}

template <class T, class Self>
Observable<T> Operators<T, Self>::Skip(int count) const {
    Observable<T> source = self().AsObservable();
    return Observable<T>::Create([source, count](const Observer<T>& o) {
        auto left = std::make_shared<int>(count);
        return source.SubscribeObserver(detail::Forward<T>(o, [o, left](const T& v) {
            if (*left > 0) {
                --*left;
                return;
            }
            o.OnNext(v);
        }));
    });
}

template <class T, class Self>
template <class P>
Observable<T> Operators<T, Self>::SkipWhile(P predicate) const {
    Observable<T> source = self().AsObservable();
    return Observable<T>::Create([source, predicate](const Observer<T>& o) {
        auto skipping = std::make_shared<bool>(true);
        return source.SubscribeObserver(detail::Forward<T>(o, [o, predicate, skipping](const T& v) mutable {
            if (*skipping) {
                try {
                    *skipping = predicate(v);
                } catch (...) {
                    o.OnError(std::current_exception());
                    return;
                }
                if (*skipping) return;
            }
            o.OnNext(v);
        }));
    });
}

template <class T, class Self>
Observable<T> Operators<T, Self>::DistinctUntilChanged() const {
    Observable<T> source = self().AsObservable();
    return Observable<T>::Create([source](const Observer<T>& o) {
        auto last = std::make_shared<std::optional<T>>();
        return source.SubscribeObserver(detail::Forward<T>(o, [o, last](const T& v) {
            if (last->has_value() && **last == v) return;
            *last = v;
            o.OnNext(v);
        }));
    });
}

template <class T, class Self>
Observable<T> Operators<T, Self>::Merge(const Observable<T>& other) const {
    return Observable<T>::Merge({self().AsObservable(), other});
}

template <class T>
Observable<T> Observable<T>::Merge(std::vector<Observable> sources) {
    return Create([sources](const Observer<T>& o) {
        auto running = std::make_shared<size_t>(sources.size());
        auto subscriptions = std::make_shared<CompositeDisposable>();
        if (sources.empty()) o.OnCompleted();
        for (auto& source : sources) {
            subscriptions->Add(source.SubscribeObserver(Observer<T>(
                [o](const T& v) { o.OnNext(v); }, [o](std::exception_ptr e) { o.OnError(e); },
                [o, running] {
                    if (--*running == 0) o.OnCompleted();
                })));
        }
        return Disposable::Create([subscriptions] { subscriptions->Dispose(); });
    });
}

template <class T, class Self>
Observable<std::vector<T>> Operators<T, Self>::BufferUntilQuiet(double quietSeconds) const {
    Observable<T> source = self().AsObservable();
    using Burst = std::vector<T>;
    return Observable<Burst>::Create([source, quietSeconds](const Observer<Burst>& o) {
        struct State {
            Burst pending;
            SerialDisposable quietTimer;
        };
        auto state = std::make_shared<State>();
        std::weak_ptr<State> weak = state;
        auto flush = [o, weak] {
            auto s = weak.lock();
            if (!s || s->pending.empty()) return;
            Burst burst = std::move(s->pending);
            s->pending.clear();
            o.OnNext(burst);
        };
        Disposable upstream = source.SubscribeObserver(Observer<T>(
            [state, flush, quietSeconds](const T& v) {
                state->pending.push_back(v);
                state->quietTimer.Set(FrameScheduler::Schedule(quietSeconds, flush));
            },
            [o, state](std::exception_ptr e) {
                state->quietTimer.Dispose();
                o.OnError(e);
            },
            [o, state, flush] {
                state->quietTimer.Dispose();
                flush();
                o.OnCompleted();
            }));
        return Disposable::Create([upstream, state] {
            upstream.Dispose();
            state->quietTimer.Dispose();
        });
    });
}

template <class T, class Self>
Observable<Unit> Operators<T, Self>::AsUnitObservable() const {
    return Select([](const T&) { return Unit{}; });
}

template <class T, class Self>
engine::Task<T> Operators<T, Self>::ToTask() const {
    engine::TaskCompletionSource<T> tcs;
    First().Subscribe([tcs](const T& v) mutable { tcs.TrySetResult(v); },
                      [tcs](std::exception_ptr e) mutable { tcs.TrySetException(e); });
    return tcs.task();
}

} // namespace rx
