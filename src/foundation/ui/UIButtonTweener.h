#pragma once
// A button that plays its configured tweens in (Show) and out (Hide).
#include "engine/Component.h"
#include "engine/Math.h"
#include "engine/Object.h"
#include "tween/Ease.h"
#include "tween/Tween.h"
#include "ui/CanvasGroup.h"
#include "ui/RectTransform.h"

#include <cstdint>
#include <functional>
#include <vector>

enum class TweenType : int32_t { Fade = 0, Move = 1, Scale = 2, Size = 3 };

struct TweenAction {
    TweenType tweenType = TweenType::Fade;
    bool NeedInit = false;   ///< put the target at StartValue first
    float Duration = 0;      ///< seconds
    float Delay = 0;         ///< seconds, after BaseDelay
    tween::Ease Ease = tween::Ease::Unset;
    engine::Vector2 StartValue; ///< a fade uses x only
    engine::Vector2 EndValue;
};

class UIButtonTweener : public engine::Component {
public:
    engine::ObjectRef<ui::CanvasGroup> canvasGroup; ///< fade target (needed by Fade entries)
    engine::ObjectRef<ui::RectTransform> rectTransform;
    std::vector<TweenAction> inTweens;
    std::vector<TweenAction> outTweens;
    /// Seconds added to every entry's delay (not to the completion wait).
    float BaseDelay = 0;

    /// Kills the tweens of the last call, starts inTweens, and calls onComplete after the largest
    /// Delay + Duration of the entries.
    void Show(std::function<void()> onComplete = {});
    void Hide(std::function<void()> onComplete = {});

protected:
    bool receivesUpdates() const override { return false; }

private:
    void Play(const std::vector<TweenAction>& actions, std::function<void()> onComplete);
    tween::Tween StartTween(const TweenAction& action);
    engine::Task<void> CompleteAfter(float seconds, std::function<void()> onComplete);

    std::vector<tween::Tween> tweens;
    engine::Coroutine _completion;
};
