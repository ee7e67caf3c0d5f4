#pragma once
// Streams on the frame clock: one-shot timers, intervals and per-frame streams. They run in the task
// phase of Application::Step (see FrameScheduler) and stop when their subscription is disposed.
#include "rx/Observable.h"

#include <cstdint>

namespace rx {

/// One value (0) `seconds` from the moment of subscribing, then completion.
Observable<int64_t> Timer(double seconds, bool unscaled = false);
/// 0, 1, 2... every `period` seconds from the moment of subscribing; never completes.
Observable<int64_t> Interval(double period, bool unscaled = false);
/// 0, 1, 2... once per frame from the next frame on; never completes.
Observable<int64_t> EveryUpdate();
/// One value in the next frame, then completion.
Observable<Unit> NextFrame();

} // namespace rx
