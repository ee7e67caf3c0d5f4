/*
 * Scales a window's elements up on its open event and squashes the first one on its close event,
 * subscribed only while enabled. The running tweens are kept in one list, which is completed
 * before a new opening and on disable.
 */
#include "foundation/ui/UIWindowPopupFx.h"

#include "engine/GameObject.h"
#include "foundation/ui/UIBase.h"
#include "tween/TransformTweens.h"

namespace Common::UI {

void UIWindowPopupFx::Awake() { _popup = GetComponent<UIBase>(); }

void UIWindowPopupFx::OnEnable() {
    if (UIBase* popup = _popup.Get()) {
        _openId = popup->OnWindowOpens.AddListener([this] { StartAction(); });
        _closeId = popup->OnWindowCloses.AddListener([this] { CancelAction(); });
    }
}

void UIWindowPopupFx::OnDisable() {
    if (UIBase* popup = _popup.Get()) {
        popup->OnWindowOpens.RemoveListener(_openId);
        popup->OnWindowCloses.RemoveListener(_closeId);
    }
    FinishScaleTweens();
}

// The list is swapped out first, so whatever a completion triggers can add tweens without
// disturbing this loop.
void UIWindowPopupFx::FinishScaleTweens() {
    std::vector<tween::Tween> running;
    running.swap(_scaleTweens);
    for (const tween::Tween& t : running) t.Complete();
}

void UIWindowPopupFx::StartAction() {
    // Must come before the scales are read below: an element still in mid-tween would give its
    // partial scale as the target.
    FinishScaleTweens();
    _time = animationTime;
    _currDelay = delayBetweenElements * sequenceDecayCoeff;
    for (const auto& ref : elements) {
        engine::Transform* element = ref.Get();
        if (!element || !element->gameObject()->activeInHierarchy()) continue;
        engine::Vector3 target = element->localScale;
        element->localScale = target * startScale;
        engine::ObjectRef<engine::Transform> handle(element);
        _scaleTweens.push_back(tween::DOScale(element, target, _time)
                                   .SetEase(tween::Ease::OutBack)
                                   .OnComplete([this, handle, target] {
                                       if (engine::Transform* t = handle.Get()) t->localScale = target;
                                       EffectEnded.Invoke();
                                   }));
        // All tweens start together and differ only in length: with the defaults 0.5, 0.68 and
        // 0.86 seconds. Skipped elements add no time.
        _time += _currDelay;
    }
}

void UIWindowPopupFx::CancelAction() {
    if (elements.empty()) return;
    engine::Transform* first = elements.front().Get();
    if (!first) return;
    engine::ObjectRef<engine::Transform> handle(first);
    _scaleTweens.push_back(tween::DOScale(first, engine::Vector3(1, exitScale, 1), exitTime)
                               .SetEase(tween::Ease::OutSine)
                               .OnComplete([handle] {
                                   // Undoes the squash, because the next opening takes the current
                                   // scale as its target; with exitScale 0 the element would stay
                                   // flat.
                                   if (engine::Transform* t = handle.Get()) t->localScale = engine::Vector3(1, 1, 1);
                               }));
}

} // namespace Common::UI
