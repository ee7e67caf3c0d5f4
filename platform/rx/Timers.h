#pragma once
// Streams on the frame clock: one-shot timers, intervals and per-frame streams. They run in the task
// phase of Application::Step (see FrameScheduler) and stop when their subscription is disposed.
#include "engine/Object.h"
#include "rx/Observable.h"

#include <cstdint>
#include <optional>
#include <type_traits>

namespace rx {

/// One value (0) `seconds` from the moment of subscribing, then completion.
Observable<int64_t> Timer(double seconds, bool unscaled = false);
/// 0, 1, 2... every `period` seconds from the moment of subscribing; never completes.
Observable<int64_t> Interval(double period, bool unscaled = false);
/// 0, 1, 2... once per frame from the next frame on; never completes.
Observable<int64_t> EveryUpdate();
/// One value in the next frame, then completion.
Observable<Unit> NextFrame();

/// `selector(*target)` at once, then once per frame whenever it differs from the value before
/// (needs operator==); completes when the target is destroyed. The selector never sees a destroyed target.
template <class Target, class F>
    requires std::is_base_of_v<engine::Object, Target>
auto ObserveEveryValueChanged(Target* target, F selector) {
    using R = std::decay_t<std::invoke_result_t<F&, Target&>>;
    engine::ObjectRef<Target> ref(target);
    return Observable<R>::Create([ref, selector](const Observer<R>& o) mutable {
        auto last = std::make_shared<std::optional<R>>();
        auto poll = [ref, selector, last, o]() mutable {
            Target* t = ref.Get();
            if (!t) {
                o.OnCompleted();
                return;
            }
            R value = selector(*t);
            if (last->has_value() && **last == value) return;
            *last = value;
            o.OnNext(value);
        };
        poll();
        if (o.isStopped()) return Disposable();
        return FrameScheduler::ScheduleEveryFrame(poll);
    });
}

} // namespace rx
