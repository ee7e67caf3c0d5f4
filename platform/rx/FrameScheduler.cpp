/*
 * Runs actions after a delay, periodically, every frame or on the next frame, each in an engine
 * coroutine. The coroutine and the returned handle share a Scheduled record; disposing the handle
 * clears its alive flag and cancels the task. The coroutines test the flag after each wait, before
 * running the action.
 */
#include "rx/FrameScheduler.h"

#include "engine/Debug.h"
#include "engine/Task.h"
#include "engine/Time.h"

#include <algorithm>
#include <memory>

namespace rx {

namespace {

struct Scheduled {
    std::function<void()> action;
    bool alive = true;
    engine::Task<void> task;
};

void RunAction(Scheduled& s) {
    try {
        s.action();
    } catch (...) {
        // Logging here keeps a throwing action from ending its coroutine, so a repeating one runs
        // again.
        engine::Debug::LogException(std::current_exception());
    }
}

double Now(bool unscaled) {
    return unscaled ? engine::Time::unscaledTimeAsDouble() : engine::Time::timeAsDouble();
}

engine::Task<void> RunOnce(std::shared_ptr<Scheduled> s, double seconds, bool unscaled) {
    co_await engine::Delay(seconds, unscaled);
    if (!s->alive) co_return;
    s->alive = false;
    RunAction(*s);
}

engine::Task<void> RunPeriodic(std::shared_ptr<Scheduled> s, double period, bool unscaled) {
    double due = Now(unscaled);
    while (s->alive) {
        // Counts from the last due time, not from now, so small delays don't add up: with period
        // 1, a tick due at 11 that runs at 11.2 is followed by a wait of 0.8.
        due += period;
        co_await engine::Delay(std::max(0.0, due - Now(unscaled)), unscaled);
        if (!s->alive) co_return;
        // With period 1 and due 11, waking at 13.5 moves due to 13.5 and the next tick to 14.5;
        // waking at 11.8 leaves the next at 12.
        if (Now(unscaled) > due + period) due = Now(unscaled); // a long frame: skip the missed ticks
        RunAction(*s);
    }
}

engine::Task<void> RunEveryFrame(std::shared_ptr<Scheduled> s, bool once) {
    while (s->alive) {
        co_await engine::NextFrame();
        if (!s->alive) co_return;
        // Cleared before the action, so the loop ends after this one run even if the action
        // throws.
        if (once) s->alive = false;
        RunAction(*s);
    }
}

// The running task owns the state; the handle only reaches it (an observer held by the action may
// hold the handle in turn).
Disposable Handle(const std::shared_ptr<Scheduled>& s) {
    std::weak_ptr<Scheduled> weak = s;
    return Disposable::Create([weak] {
        auto s = weak.lock();
        if (!s) return;
        // Also ends the loop when the action disposes its own handle while running.
        s->alive = false;
        engine::TaskScheduler::Cancel(s->task.state());
    });
}

std::shared_ptr<Scheduled> Make(std::function<void()> action) {
    auto s = std::make_shared<Scheduled>();
    s->action = std::move(action);
    return s;
}

} // namespace

Disposable FrameScheduler::Schedule(double seconds, std::function<void()> action, bool unscaled) {
    auto s = Make(std::move(action));
    // A negative delay counts as zero. The task is stored in the record so that the handle can
    // cancel it.
    s->task = RunOnce(s, std::max(0.0, seconds), unscaled);
    return Handle(s);
}

Disposable FrameScheduler::SchedulePeriodic(double period, std::function<void()> action, bool unscaled) {
    auto s = Make(std::move(action));
    s->task = RunPeriodic(s, std::max(0.0, period), unscaled);
    return Handle(s);
}

Disposable FrameScheduler::ScheduleEveryFrame(std::function<void()> action) {
    auto s = Make(std::move(action));
    s->task = RunEveryFrame(s, false);
    return Handle(s);
}

Disposable FrameScheduler::ScheduleNextFrame(std::function<void()> action) {
    auto s = Make(std::move(action));
    s->task = RunEveryFrame(s, true);
    return Handle(s);
}

} // namespace rx
