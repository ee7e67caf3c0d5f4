#pragma once
// Tweens: a value moved from its value at the start to an end value over a duration, shaped by an ease.
//
//   tween::To(group, [](CanvasGroup& g) { return g.alpha; }, [](CanvasGroup& g, float a) { g.alpha = a; }, 1.0f, 0.3f)
//       .SetEase(tween::Ease::InSine).SetDelay(0.1f).OnComplete([] { ... });
//   co_await tween::DOLocalMove(transform, {0, 100}, 0.5f);
//
// Tweens advance in the Tweens phase of every frame (after LateUpdate, before Render) by the frame's
// scaled delta time (unscaled with SetUpdate(true)); one made during a frame first moves in the next
// frame. The start value is read when the tween starts (after its delay); progress is elapsed / duration
// clamped to [0, 1] (a zero duration ends at its first step) and the end value lands exactly. A tween
// with a target object stops (killed, without callbacks) once its target is destroyed and never
// touches it again. A finished or killed tween is dropped; its handle then reads inactive.
//
// Loops: SetLoops(n, type), -1 for ever; Restart jumps back, Yoyo plays forward then backward,
// Incremental moves on by the change each loop. Callbacks: OnStart (after the delay), OnUpdate (after
// each step), OnComplete (at the end), OnKill (when killed).
#include "engine/AnimationCurve.h"
#include "engine/Object.h"
#include "engine/Task.h"
#include "tween/Ease.h"
#include "tween/TweenCore.h"

#include <functional>
#include <memory>
#include <type_traits>

namespace tween {

class Tween {
public:
    Tween() = default;
    explicit Tween(std::shared_ptr<detail::TweenCore> core) : _core(std::move(core)) {}

    Tween& SetEase(Ease ease);
    /// Progress through `curve` (its time range mapped onto the tween).
    Tween& SetEase(const engine::AnimationCurve& curve);
    /// Seconds before the tween starts.
    Tween& SetDelay(float seconds);
    /// `loops` plays (-1: for ever) of the given kind.
    Tween& SetLoops(int loops, LoopType type = LoopType::Restart);
    /// The end value is an offset from the start value.
    Tween& SetRelative(bool relative = true);
    /// True: advance by unscaled time (runs while the time scale is 0).
    Tween& SetUpdate(bool unscaledTime);
    /// Ties the tween to an object: killed with it, found by Kill(target).
    Tween& SetTarget(engine::Object* target);
    Tween& OnStart(std::function<void()> fn);
    Tween& OnUpdate(std::function<void()> fn);
    Tween& OnComplete(std::function<void()> fn);
    Tween& OnKill(std::function<void()> fn);

    /// Jumps to the end, runs OnComplete and drops the tween.
    void Complete() const;
    /// Stops where it is (with complete: jumps to the end and completes first).
    void Kill(bool complete = false) const;
    void Pause() const;
    void Play() const;

    /// False once it completed or was killed (or for an empty handle).
    bool IsActive() const;
    bool IsPlaying() const;
    bool IsComplete() const;
    /// Seconds of one loop (with includeLoops: delay excluded, every loop; -1 for ever).
    float Duration(bool includeLoops = true) const;
    explicit operator bool() const { return _core != nullptr; }
    const std::shared_ptr<detail::TweenCore>& core() const { return _core; }

    /// Finishes when the tween completes or is killed.
    engine::Task<void> AwaitCompletion() const;
    auto operator co_await() const { return AwaitCompletion().operator co_await(); }

protected:
    std::shared_ptr<detail::TweenCore> _core;
};

/// Tweens played on one timeline. A tween added to a sequence is played by it (its own delay and loops
/// count inside the sequence) and must not be controlled on its own any more.
class Sequence : public Tween {
public:
    Sequence() = default;
    static Sequence Create();

    /// At the current end of the sequence.
    Sequence& Append(const Tween& t);
    /// At the start of the last appended (or joined) tween.
    Sequence& Join(const Tween& t);
    /// At `seconds` from the start of the sequence.
    Sequence& Insert(float seconds, const Tween& t);
    Sequence& AppendInterval(float seconds);
    Sequence& PrependInterval(float seconds);
    Sequence& AppendCallback(std::function<void()> callback);
    Sequence& InsertCallback(float seconds, std::function<void()> callback);

private:
    detail::SequenceCore& seq() const { return static_cast<detail::SequenceCore&>(*_core); }
};

namespace detail {
/// Starts playing `core` (from the next frame).
void Register(const std::shared_ptr<TweenCore>& core);
} // namespace detail

/// A tween of any value through a getter and a setter (T needs +, - and * float).
template <class T, class Get, class Set>
Tween To(Get getter, Set setter, T end, float duration) {
    auto core = std::make_shared<detail::ValueTween<T>>();
    core->get = std::move(getter);
    core->set = [setter](const T& v) mutable { setter(v); };
    core->given = end;
    core->duration = duration;
    detail::Register(core);
    return Tween(core);
}

/// A tween of a property of `target`: getter(Target&) and setter(Target&, T) are only ever called
/// while the target exists; the tween stops when it is destroyed.
template <class T, class Target, class Get, class Set>
    requires std::is_base_of_v<engine::Object, Target>
Tween To(Target* target, Get getter, Set setter, T end, float duration) {
    engine::ObjectRef<Target> ref(target);
    auto core = std::make_shared<detail::ValueTween<T>>();
    core->get = [ref, getter]() mutable { return static_cast<T>(getter(*ref.Get())); };
    core->set = [ref, setter](const T& v) mutable { setter(*ref.Get(), v); };
    core->given = end;
    core->duration = duration;
    core->hasTarget = true;
    core->target = target;
    detail::Register(core);
    return Tween(core);
}

/// Kills the tweens of `target` (completing them first when asked); the number killed.
int Kill(engine::Object* target, bool complete = false);
/// Kills every tween.
int KillAll(bool complete = false);
/// Tweens playing on their own (not inside a sequence).
int ActiveCount();

} // namespace tween
