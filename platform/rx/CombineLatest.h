#pragma once
// Combining the latest values of several streams.
//
//   auto busy = rx::CombineLatest(ads.IsAdUnitRequested(), ads.IsAdUnitShown(),
//                                 [](bool requested, bool shown) { return requested || shown; });
//
// Nothing is handed on until every source has a value; from then on each value of any source hands on
// the combination of the latest ones (a reactive property counts with its current value at once). The
// stream ends with the first error of a source, and completes once every source has completed, or at
// once when a source completes without ever having had a value. An exception thrown by the selector
// ends the subscription with OnError.
#include "rx/Observable.h"

#include <memory>
#include <optional>
#include <type_traits>
#include <utility>
#include <vector>

namespace rx {

namespace detail {

/// The value type of any stream (Observable, Subject, ReactiveProperty, ReactiveCommand...).
template <class S>
using StreamValue = typename std::decay_t<decltype(std::declval<const S&>().AsObservable())>::value_type;

/// Bookkeeping of one combination: which sources have a value, and which have completed.
struct CombineProgress {
    size_t sources = 0;
    size_t withValue = 0;
    size_t completed = 0;
    std::vector<bool> has;
    explicit CombineProgress(size_t n) : sources(n), has(n, false) {}
    /// Notes a value of source i; true once every source has one.
    bool NoteValue(size_t i) {
        if (!has[i]) {
            has[i] = true;
            ++withValue;
        }
        return withValue == sources;
    }
    /// Notes the end of source i; true when the combination is over.
    bool NoteCompleted(size_t i) { return !has[i] || ++completed == sources; }
};

} // namespace detail

/// The latest value of every source, in source order, each time one of them has a new value.
template <class T>
Observable<std::vector<T>> CombineLatest(std::vector<Observable<T>> sources) {
    using List = std::vector<T>;
    return Observable<List>::Create([sources](const Observer<List>& o) {
        struct State {
            detail::CombineProgress progress;
            std::vector<std::optional<T>> latest;
            CompositeDisposable subscriptions;
            explicit State(size_t n) : progress(n), latest(n) {}
        };
        auto state = std::make_shared<State>(sources.size());
        if (sources.empty()) o.OnCompleted();
        for (size_t i = 0; i < sources.size(); ++i) {
            std::weak_ptr<State> weak = state;
            state->subscriptions.Add(sources[i].SubscribeObserver(Observer<T>(
                [o, weak, i](const T& v) {
                    auto s = weak.lock();
                    if (!s) return;
                    s->latest[i] = v;
                    if (!s->progress.NoteValue(i)) return;
                    List values;
                    values.reserve(s->latest.size());
                    for (auto& l : s->latest) values.push_back(*l);
                    o.OnNext(values);
                },
                [o](std::exception_ptr e) { o.OnError(e); },
                [o, weak, i] {
                    auto s = weak.lock();
                    if (s && s->progress.NoteCompleted(i)) o.OnCompleted();
                })));
        }
        return Disposable::Create([state] { state->subscriptions.Dispose(); });
    });
}

/// The latest values of two streams of any kinds, combined by `selector(a, b)`.
template <class SA, class SB, class F>
auto CombineLatest(const SA& first, const SB& second, F selector)
    -> Observable<std::decay_t<std::invoke_result_t<F&, const detail::StreamValue<SA>&, const detail::StreamValue<SB>&>>> {
    using A = detail::StreamValue<SA>;
    using B = detail::StreamValue<SB>;
    using R = std::decay_t<std::invoke_result_t<F&, const A&, const B&>>;
    Observable<A> a = first.AsObservable();
    Observable<B> b = second.AsObservable();
    return Observable<R>::Create([a, b, selector](const Observer<R>& o) {
        struct State {
            detail::CombineProgress progress{2};
            std::optional<A> latestA;
            std::optional<B> latestB;
            F selector;
            CompositeDisposable subscriptions;
            explicit State(F f) : selector(std::move(f)) {}
        };
        auto state = std::make_shared<State>(selector);
        std::weak_ptr<State> weak = state;
        auto emit = [o, weak] {
            auto s = weak.lock();
            if (!s) return;
            std::optional<R> combined;
            try {
                combined.emplace(s->selector(*s->latestA, *s->latestB));
            } catch (...) {
                o.OnError(std::current_exception());
                return;
            }
            o.OnNext(*combined);
        };
        auto completed = [o, weak](size_t i) {
            auto s = weak.lock();
            if (s && s->progress.NoteCompleted(i)) o.OnCompleted();
        };
        state->subscriptions.Add(a.SubscribeObserver(Observer<A>(
            [weak, emit](const A& v) {
                auto s = weak.lock();
                if (!s) return;
                s->latestA = v;
                if (s->progress.NoteValue(0)) emit();
            },
            [o](std::exception_ptr e) { o.OnError(e); }, [completed] { completed(0); })));
        state->subscriptions.Add(b.SubscribeObserver(Observer<B>(
            [weak, emit](const B& v) {
                auto s = weak.lock();
                if (!s) return;
                s->latestB = v;
                if (s->progress.NoteValue(1)) emit();
            },
            [o](std::exception_ptr e) { o.OnError(e); }, [completed] { completed(1); })));
        return Disposable::Create([state] { state->subscriptions.Dispose(); });
    });
}

} // namespace rx
