#pragma once
// Internal state of tweens and sequences (use Tween and Sequence from Tween.h).
#include "engine/AnimationCurve.h"
#include "engine/Object.h"
#include "engine/Task.h"
#include "tween/Ease.h"

#include <functional>
#include <memory>
#include <optional>
#include <vector>

namespace tween {

enum class LoopType : int32_t { Restart = 0, Yoyo = 1, Incremental = 2 };

namespace detail {

struct TweenCore {
    virtual ~TweenCore();

    // settings
    float duration = 0;
    float delay = 0;
    Ease ease = Ease::Unset;
    std::optional<engine::AnimationCurve> curve;
    int loops = 1; // -1: for ever
    LoopType loopType = LoopType::Restart;
    bool unscaled = false;
    bool relative = false;
    bool hasTarget = false;
    engine::ObjectRef<engine::Object> target;
    std::function<void()> onStart, onUpdate, onComplete, onKill;

    // state
    double elapsed = 0; // seconds since it began to play, delay included
    bool started = false;
    bool completed = false;
    bool killed = false;
    bool paused = false;
    int64_t createdFrame = 0;
    TweenCore* owner = nullptr; // the sequence that plays it
    std::shared_ptr<engine::TaskCompletionSource<void>> waiting;

    bool isAlive() const { return !killed && !completed; }
    bool TargetGone() const { return hasTarget && target.Get() == nullptr; }
    /// Delay plus every loop (a tween looping for ever counts one loop).
    float FullLength() const { return delay + duration * static_cast<float>(loops < 0 ? 1 : loops); }

    /// Moves to `time` (seconds since start, delay included) and renders; nested tweens may move back.
    void GoTo(double time, bool nested);
    /// Jumps to the end and completes (a tween looping for ever ends its current loop).
    void CompleteNow();
    void KillNow(bool complete);

    /// Captures start values when the tween starts playing.
    virtual void OnFirstStart() {}
    /// Shows eased progress `eased` of loop `loop`.
    virtual void Render(float eased, int loop) = 0;

protected:
    float EaseAt(float u) const;
    void Call(const std::function<void()>& fn);
    void Finish();
    void StartIfNeeded();
    int CurrentLoop() const;
};

template <class T>
struct ValueTween final : TweenCore {
    std::function<T()> get;
    std::function<void(const T&)> set;
    std::function<T(const T&)> endFromStart; // an end decided when the tween starts (rotations)
    T given{}, start{}, end{};

    void OnFirstStart() override {
        start = get();
        if (endFromStart) {
            end = endFromStart(start);
        } else {
            end = relative ? start + given : given;
        }
    }
    void Render(float eased, int loop) override {
        if (loopType == LoopType::Incremental) {
            T change = end - start;
            set(start + change * static_cast<float>(loop) + change * eased);
            return;
        }
        if (eased == 0) {
            set(start);
        } else if (eased == 1) {
            set(end); // end values land exactly
        } else {
            set(start + (end - start) * eased);
        }
    }
};

struct SequenceCore final : TweenCore {
    struct Item {
        float at = 0;
        std::shared_ptr<TweenCore> tween;
        std::function<void()> callback;
        bool fired = false;
    };
    std::vector<Item> items;
    float lastAppendAt = 0;
    int renderedLoop = 0;

    void Add(float at, std::shared_ptr<TweenCore> tween);
    void AddCallback(float at, std::function<void()> callback);
    void Render(float eased, int loop) override;
};

} // namespace detail
} // namespace tween
