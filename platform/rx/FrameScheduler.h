#pragma once
// Runs actions on the engine's frame clock (the task phase of Application::Step), deterministically
// under Application::Step. Each action runs as an engine task, so Application::Reset drops pending ones.
//
// Timing follows engine::Delay: an action due in `seconds` runs in the task phase of the first frame
// whose time has reached the moment of scheduling plus `seconds` (scaled time unless unscaled).
#include "rx/Disposable.h"

#include <functional>

namespace rx {

class FrameScheduler {
public:
    /// Runs `action` once, `seconds` from now. Disposing the handle before that cancels it.
    static Disposable Schedule(double seconds, std::function<void()> action, bool unscaled = false);
    /// Runs `action` every `period` seconds (due times do not drift; at most once per frame).
    static Disposable SchedulePeriodic(double period, std::function<void()> action, bool unscaled = false);
    /// Runs `action` once per frame, from the next frame on.
    static Disposable ScheduleEveryFrame(std::function<void()> action);
    /// Runs `action` once, in the next frame.
    static Disposable ScheduleNextFrame(std::function<void()> action);
};

} // namespace rx
