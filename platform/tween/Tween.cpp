/*
 * Runs tweens and sequences. Register puts a core in one shared list, and StepAll advances that
 * list in the Tweens phase of each frame through GoTo, which starts, renders and completes it. A
 * core inside a sequence has an owner and is moved by the sequence's Render instead. Killed or
 * completed cores stay in the list until the end of the next step, so code walking it checks
 * isAlive.
 */
#include "tween/Tween.h"

#include "engine/Application.h"
#include "engine/Debug.h"
#include "engine/Time.h"

#include <algorithm>
#include <cmath>
#include <vector>

namespace tween {

namespace detail {

namespace {

// Accumulated frame times and sums of float offsets land a hair short of an end.
constexpr double kTimeEpsilon = 1e-5;

struct Manager {
    std::vector<std::shared_ptr<TweenCore>> active;
    int hook = 0;
    bool sentinelAlive = false;
    engine::Task<void> sentinel;
};

Manager& M() {
    // Allocated and never deleted, so it outlives static destruction and late calls to M() still
    // find it.
    static Manager* manager = new Manager;
    return *manager;
}

// Application::Reset cancels every engine task: the sentinel's frame goes, and with it every tween of
// the run that ended (their callbacks may refer to things that are gone).
struct ResetGuard {
    ResetGuard() = default;
    ResetGuard(const ResetGuard&) = delete;
    ResetGuard& operator=(const ResetGuard&) = delete;
    ~ResetGuard() {
        auto& m = M();
        m.sentinelAlive = false;
        // The list is emptied before the dropped cores are destroyed, so destructors that reach
        // M() see a consistent list.
        auto dropped = std::move(m.active);
        m.active.clear();
    }
};

// The guard lives in the coroutine frame, and the wait never ends by itself, so its destructor
// runs when the frame is destroyed.
engine::Task<void> WatchForReset(std::shared_ptr<ResetGuard> guard) {
    (void)guard;
    co_await engine::WaitUntil([] { return false; });
}

void StepAll() {
    auto& m = M();
    int64_t frame = engine::Time::frameCount();
    // Callbacks may register tweens and reallocate the list. Hence the index, the count taken up
    // front and the shared pointer held across GoTo.
    size_t n = m.active.size();
    for (size_t i = 0; i < n; ++i) {
        std::shared_ptr<TweenCore> core = m.active[i];
        // A tween made in frame 10 takes its first step in frame 11, so it doesn't consume the
        // delta of the frame that made it.
        if (core->owner || !core->isAlive() || core->paused || core->createdFrame >= frame) continue;
        core->elapsed += core->unscaled ? engine::Time::unscaledDeltaTime() : engine::Time::deltaTime();
        core->GoTo(core->elapsed, false);
    }
    std::erase_if(m.active, [](const std::shared_ptr<TweenCore>& c) { return c->owner || !c->isAlive(); });
}

} // namespace

void Register(const std::shared_ptr<TweenCore>& core) {
    auto& m = M();
    if (!m.hook) m.hook = engine::Application::AddPhaseHook(engine::FramePhase::Tweens, StepAll);
    if (!m.sentinelAlive) {
        m.sentinelAlive = true;
        m.sentinel = WatchForReset(std::make_shared<ResetGuard>());
    }
    core->createdFrame = engine::Time::frameCount();
    m.active.push_back(core);
}

TweenCore::~TweenCore() = default;

float TweenCore::EaseAt(float u) const {
    if (curve && !curve->keys().empty()) {
        // Progress is stretched over the curve's own key times: keys from 0.5 to 2.5 with u = 0.25
        // are read at time 1.0.
        float first = curve->keys().front().time;
        float last = curve->keys().back().time;
        return curve->Evaluate(first + u * (last - first));
    }
    return Evaluate(ease, u);
}

void TweenCore::Call(const std::function<void()>& fn) {
    if (!fn) return;
    auto copy = fn; // the callback may replace itself
    try {
        copy();
    } catch (...) {
        engine::Debug::LogException(std::current_exception());
    }
}

void TweenCore::Finish() {
    if (!waiting) return;
    // The source is detached first, so code that runs because of the result finds nothing left to
    // finish twice.
    auto w = std::move(waiting);
    waiting.reset();
    w->TrySetResult();
}

void TweenCore::StartIfNeeded() {
    if (started) return;
    // Set before the callbacks so that a nested call cannot start the tween again.
    started = true;
    OnFirstStart();
    Call(onStart);
}

int TweenCore::CurrentLoop() const {
    // Avoids dividing by zero. With delay 1, duration 2 and elapsed 6, the result is loop 2.
    if (duration <= 0) return 0;
    double t = std::max(0.0, elapsed - delay);
    return static_cast<int>(std::floor(t / duration));
}

// Places the tween at an absolute time, delay included. Nested calls may pass a completed tween,
// because a looping sequence has to move its children again; completion itself is reported only
// once. A tween whose target is gone ends without onComplete or onKill, but its awaiters are
// released.
void TweenCore::GoTo(double time, bool nested) {
    if (killed || (!nested && completed)) return;
    if (TargetGone()) {
        killed = true;
        Finish();
        return;
    }
    if (time < delay) {
        if (nested && started) Render(EaseAt(0), 0); // a sequence went back before this tween
        return;
    }
    StartIfNeeded();
    // onStart may have killed the tween.
    if (killed) return;
    double t = time - delay;
    int count = std::max(loops, 1);
    int loop;
    float u;
    bool end;
    if (duration <= 0) {
        end = true;
        loop = count - 1;
        u = 1;
    } else {
        // Duration 2 with 3 loops ends at 6, less the epsilon. Negative loops never end, and 0
        // plays once.
        end = loops >= 0 && t >= static_cast<double>(duration) * count - kTimeEpsilon;
        if (end) {
            loop = count - 1;
            u = 1;
        } else {
            loop = static_cast<int>(std::floor(t / duration));
            u = static_cast<float>((t - static_cast<double>(loop) * duration) / duration);
        }
    }
    // Odd loops run backwards: duration 2 at t = 2.5 is loop 1 with u = 0.25, shown as 0.75. An
    // even loop count therefore finishes at the start value.
    if (loopType == LoopType::Yoyo && loop % 2 == 1) u = 1 - u;
    Render(EaseAt(u), loop);
    Call(onUpdate);
    if (end && !completed && !killed) {
        completed = true;
        Call(onComplete);
        Finish();
    }
}

void TweenCore::CompleteNow() {
    if (!isAlive()) return;
    if (TargetGone()) {
        killed = true;
        Finish();
        return;
    }
    StartIfNeeded();
    if (killed) return;
    // An endless tween completes at the end of the loop it is in.
    int loop = loops < 0 ? CurrentLoop() : std::max(loops, 1) - 1;
    float u = (loopType == LoopType::Yoyo && loop % 2 == 1) ? 0.0f : 1.0f;
    Render(EaseAt(u), loop);
    Call(onUpdate);
    completed = true;
    Call(onComplete);
    Finish();
}

void TweenCore::KillNow(bool complete) {
    if (!isAlive()) return;
    // CompleteNow runs first because it does nothing once killed is set; onComplete thus comes
    // before onKill.
    if (complete) CompleteNow();
    killed = true;
    Call(onKill);
    Finish();
}

void SequenceCore::Add(float at, std::shared_ptr<TweenCore> tween) {
    if (!tween) return;
    // A started tween has already taken its start value, and an owned one is driven by another
    // sequence.
    if (tween->owner || tween->started) {
        engine::Debug::LogWarning("[Tween] a tween that plays already cannot join a sequence");
        return;
    }
    if (tween->loops < 0) {
        engine::Debug::LogWarning("[Tween] a tween looping for ever plays one loop inside a sequence");
        // The count must be finite before FullLength is used to extend the sequence.
        tween->loops = 1;
    }
    // With an owner, StepAll skips the core and drops it from the list; items keeps it alive.
    tween->owner = this;
    duration = std::max(duration, at + tween->FullLength());
    items.push_back({at, std::move(tween), nullptr, false});
}

void SequenceCore::AddCallback(float at, std::function<void()> callback) {
    duration = std::max(duration, at);
    items.push_back({at, nullptr, std::move(callback), false});
}

void SequenceCore::Render(float eased, int loop) {
    // A new loop makes every callback eligible again.
    if (loop != renderedLoop) {
        for (auto& item : items) item.fired = false;
        renderedLoop = loop;
    }
    // An ease bends the whole timeline: duration 4 with OutQuad at half progress puts the position
    // at 3.
    double position = static_cast<double>(eased) * duration;
    for (size_t i = 0; i < items.size() && !killed; ++i) {
        Item& item = items[i];
        if (item.tween) {
            // Each tween gets its own local time; it is negative before the tween's place, which
            // returns a started one to its start value.
            item.tween->GoTo(position - item.at, true);
        } else if (!item.fired && position >= item.at - kTimeEpsilon) {
            item.fired = true;
            // Copied, since the callback may add items and move the vector. item must not be used
            // after the call.
            auto callback = item.callback;
            Call(callback);
        }
    }
}

} // namespace detail

Tween& Tween::SetEase(Ease ease) {
    _core->ease = ease;
    // EaseAt prefers a curve, so an old one must go for the ease to count.
    _core->curve.reset();
    return *this;
}
Tween& Tween::SetEase(const engine::AnimationCurve& curve) {
    _core->curve = curve;
    return *this;
}
Tween& Tween::SetDelay(float seconds) {
    _core->delay = std::max(0.0f, seconds);
    return *this;
}
Tween& Tween::SetLoops(int loops, LoopType type) {
    _core->loops = loops < 0 ? -1 : loops;
    _core->loopType = type;
    return *this;
}
Tween& Tween::SetRelative(bool relative) {
    _core->relative = relative;
    return *this;
}
Tween& Tween::SetUpdate(bool unscaledTime) {
    _core->unscaled = unscaledTime;
    return *this;
}
Tween& Tween::SetTarget(engine::Object* target) {
    // Null leaves the tween without a target, and Kill by target then passes over it.
    _core->hasTarget = target != nullptr;
    _core->target = target;
    return *this;
}
Tween& Tween::OnStart(std::function<void()> fn) {
    _core->onStart = std::move(fn);
    return *this;
}
Tween& Tween::OnUpdate(std::function<void()> fn) {
    _core->onUpdate = std::move(fn);
    return *this;
}
Tween& Tween::OnComplete(std::function<void()> fn) {
    _core->onComplete = std::move(fn);
    return *this;
}
Tween& Tween::OnKill(std::function<void()> fn) {
    _core->onKill = std::move(fn);
    return *this;
}

void Tween::Complete() const {
    if (_core) _core->CompleteNow();
}
void Tween::Kill(bool complete) const {
    if (_core) _core->KillNow(complete);
}
void Tween::Pause() const {
    if (_core) _core->paused = true;
}
void Tween::Play() const {
    if (_core) _core->paused = false;
}
bool Tween::IsActive() const { return _core && _core->isAlive() && !_core->TargetGone(); }
bool Tween::IsPlaying() const { return IsActive() && !_core->paused; }
bool Tween::IsComplete() const { return _core && _core->completed; }
float Tween::Duration(bool includeLoops) const {
    if (!_core) return 0;
    if (!includeLoops) return _core->duration;
    return _core->loops < 0 ? -1.0f : _core->duration * static_cast<float>(_core->loops);
}

// Awaiters share one source. It resolves on completion, kill or loss of the target, so check
// IsComplete to tell them apart.
engine::Task<void> Tween::AwaitCompletion() const {
    if (!IsActive()) return engine::CompletedTask();
    if (!_core->waiting) _core->waiting = std::make_shared<engine::TaskCompletionSource<void>>();
    return _core->waiting->task();
}

Sequence Sequence::Create() {
    auto core = std::make_shared<detail::SequenceCore>();
    core->ease = Ease::Linear; // a sequence keeps its tweens' timing unless given an ease
    detail::Register(core);
    Sequence s;
    s._core = core;
    return s;
}

Sequence& Sequence::Append(const Tween& t) {
    // Saved before Add lengthens the sequence. After appending 2 s and then 1 s, Join starts at 2,
    // beside the second tween.
    seq().lastAppendAt = seq().duration;
    seq().Add(seq().duration, t.core());
    return *this;
}
Sequence& Sequence::Join(const Tween& t) {
    seq().Add(seq().lastAppendAt, t.core());
    return *this;
}
Sequence& Sequence::Insert(float seconds, const Tween& t) {
    seq().Add(std::max(0.0f, seconds), t.core());
    return *this;
}
Sequence& Sequence::AppendInterval(float seconds) {
    // lastAppendAt stays, so a Join after an interval still lines up with the last appended tween.
    seq().duration += std::max(0.0f, seconds);
    return *this;
}
Sequence& Sequence::PrependInterval(float seconds) {
    float s = std::max(0.0f, seconds);
    // Everything shifts together, lastAppendAt included, so later Joins stay aligned.
    for (auto& item : seq().items) item.at += s;
    seq().duration += s;
    seq().lastAppendAt += s;
    return *this;
}
Sequence& Sequence::AppendCallback(std::function<void()> callback) {
    seq().AddCallback(seq().duration, std::move(callback));
    return *this;
}
Sequence& Sequence::InsertCallback(float seconds, std::function<void()> callback) {
    seq().AddCallback(std::max(0.0f, seconds), std::move(callback));
    return *this;
}

int Kill(engine::Object* target, bool complete) {
    if (!target) return 0;
    // A copy, because onKill and onComplete may register tweens; those made meanwhile are not
    // killed.
    auto list = detail::M().active;
    int n = 0;
    for (auto& core : list) {
        if (core->owner || !core->isAlive() || !core->hasTarget || core->target.Get() != target) continue;
        core->KillNow(complete);
        ++n;
    }
    return n;
}

int KillAll(bool complete) {
    auto list = detail::M().active;
    int n = 0;
    for (auto& core : list) {
        if (core->owner || !core->isAlive()) continue;
        core->KillNow(complete);
        ++n;
    }
    return n;
}

int ActiveCount() {
    int n = 0;
    for (auto& core : detail::M().active) n += !core->owner && core->isAlive() ? 1 : 0;
    return n;
}

} // namespace tween
