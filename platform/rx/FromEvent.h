#pragma once
// Streams from engine events: each subscription adds a listener to the event, disposing it removes
// the listener again (nothing happens when the event is gone by then). An Event<> gives Unit, an
// Event<T> the value (decayed), an event of more arguments a tuple of them.
//
//   rx::FromEvent(button->onClick).Subscribe([this] { Open(); }).AddTo(this);
#include "engine/Event.h"
#include "rx/Observable.h"

#include <memory>
#include <tuple>
#include <type_traits>

namespace rx {

namespace detail {

template <class... Args>
struct EventValue {
    using type = std::tuple<std::decay_t<Args>...>;
    static type Make(Args... args) { return type(args...); }
};
template <>
struct EventValue<> {
    using type = Unit;
    static type Make() { return {}; }
};
template <class A>
struct EventValue<A> {
    using type = std::decay_t<A>;
    static type Make(A a) { return a; }
};

} // namespace detail

template <class... Args>
Observable<typename detail::EventValue<Args...>::type> FromEvent(const engine::Event<Args...>& event) {
    using T = typename detail::EventValue<Args...>::type;
    auto source = event.ref();
    return Observable<T>::Create([source](const Observer<T>& o) {
        auto connection = std::make_shared<engine::EventConnection>(
            source.Connect([o](Args... args) { o.OnNext(detail::EventValue<Args...>::Make(args...)); }));
        return Disposable::Create([connection] { connection->Disconnect(); });
    });
}

} // namespace rx
