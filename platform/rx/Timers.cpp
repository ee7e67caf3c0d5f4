/*
 * Each stream schedules its task on FrameScheduler at the moment of subscribing and hands the
 * task's handle back as the subscription, so disposing the subscription takes the task off the
 * frame clock.
 */
#include "rx/Timers.h"

namespace rx {

Observable<int64_t> Timer(double seconds, bool unscaled) {
    return Observable<int64_t>::Create([seconds, unscaled](const Observer<int64_t>& o) {
        return FrameScheduler::Schedule(
            seconds,
            [o] {
                o.OnNext(0);
                o.OnCompleted();
            },
            unscaled);
    });
}

Observable<int64_t> Interval(double period, bool unscaled) {
    return Observable<int64_t>::Create([period, unscaled](const Observer<int64_t>& o) {
        // The count belongs to one subscription, so a second subscriber starts at 0 again; it sits
        // behind a shared pointer so that copies of the task go on with the same number.
        auto count = std::make_shared<int64_t>(0);
        return FrameScheduler::SchedulePeriodic(period, [o, count] { o.OnNext((*count)++); }, unscaled);
    });
}

Observable<int64_t> EveryUpdate() {
    return Observable<int64_t>::Create([](const Observer<int64_t>& o) {
        auto count = std::make_shared<int64_t>(0);
        return FrameScheduler::ScheduleEveryFrame([o, count] { o.OnNext((*count)++); });
    });
}

Observable<Unit> NextFrame() {
    return Observable<Unit>::Create([](const Observer<Unit>& o) {
        return FrameScheduler::ScheduleNextFrame([o] {
            o.OnNext(Unit{});
            o.OnCompleted();
        });
    });
}

} // namespace rx
