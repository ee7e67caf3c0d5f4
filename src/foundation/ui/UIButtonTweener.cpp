/*
 * Plays a configured list of tweens on a button and reports completion through a timed coroutine,
 * not through the tweens themselves. Show and Hide share Play, which first cancels whatever the
 * previous call started, so the two never run together.
 */
#include "foundation/ui/UIButtonTweener.h"

#include "tween/TransformTweens.h"
#include "tweenui/UiTweens.h"

#include <algorithm>

void UIButtonTweener::Show(std::function<void()> onComplete) { Play(inTweens, std::move(onComplete)); }

void UIButtonTweener::Hide(std::function<void()> onComplete) { Play(outTweens, std::move(onComplete)); }

void UIButtonTweener::Play(const std::vector<TweenAction>& actions, std::function<void()> onComplete) {
    for (const tween::Tween& t : tweens) t.Kill();
    tweens.clear();
    // The interrupted call's onComplete is dropped, not run early.
    if (_completion) StopCoroutine(_completion);
    float wait = 0;
    for (const TweenAction& action : actions) {
        tween::Tween t = StartTween(action);
        if (t) tweens.push_back(t.SetDelay(BaseDelay + action.Delay).SetEase(action.Ease));
        // Entries of delay 0.1 with duration 0.3 and delay 0.2 with duration 0.1 end at 0.4 and
        // 0.3, so the wait is 0.4. Entries without a target count too, and an empty list waits 0.
        wait = std::max(wait, action.Delay + action.Duration);
    }
    _completion = StartCoroutine(CompleteAfter(wait, std::move(onComplete)));
}

tween::Tween UIButtonTweener::StartTween(const TweenAction& a) {
    ui::RectTransform* rt = rectTransform.Get();
    switch (a.tweenType) {
    case TweenType::Fade: {
        ui::CanvasGroup* group = canvasGroup.Get();
        // An empty tween tells Play to skip the entry.
        if (!group) return {};
        // The start value is applied immediately, before the tween's delay has passed.
        if (a.NeedInit) group->alpha = a.StartValue.x;
        return tween::DOFade(group, a.EndValue.x, a.Duration);
    }
    case TweenType::Move:
        if (!rt) return {};
        if (a.NeedInit) rt->SetAnchoredPosition(a.StartValue);
        return tween::DOAnchorPos(rt, a.EndValue, a.Duration);
    case TweenType::Scale:
        if (!rt) return {};
        if (a.NeedInit) rt->localScale = engine::Vector3(a.StartValue.x, a.StartValue.y, 0);
        return tween::DOScale(rt, engine::Vector3(a.EndValue.x, a.EndValue.y, 0), a.Duration);
    case TweenType::Size:
        if (!rt) return {};
        if (a.NeedInit) rt->SetSizeDelta(a.StartValue);
        return tween::DOSizeDelta(rt, a.EndValue, a.Duration);
    }
    return {};
}

engine::Task<void> UIButtonTweener::CompleteAfter(float seconds, std::function<void()> onComplete) {
    co_await engine::Delay(seconds);
    if (onComplete) onComplete();
}
