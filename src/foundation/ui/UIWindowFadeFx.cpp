/*
 * Follows the open and close events of the UIBase on the same object and drives the CanvasGroup
 * beside it, subscribed only while enabled. Both directions share one tween handle and kill it
 * first, so two fades never pull on the alpha together.
 */
#include "foundation/ui/UIWindowFadeFx.h"

#include "foundation/ui/UIBase.h"
#include "tweenui/UiTweens.h"

namespace Common::UI {

void UIWindowFadeFx::Awake() {
    _popup = GetComponent<UIBase>();
    _canvasGroup = GetComponent<ui::CanvasGroup>();
}

void UIWindowFadeFx::OnEnable() {
    if (UIBase* popup = _popup.Get()) {
        _openId = popup->OnWindowOpens.AddListener([this] { Opening(); });
        _closeId = popup->OnWindowCloses.AddListener([this] { Closing(); });
    }
}

void UIWindowFadeFx::OnDisable() {
    if (UIBase* popup = _popup.Get()) {
        popup->OnWindowOpens.RemoveListener(_openId);
        popup->OnWindowCloses.RemoveListener(_closeId);
    }
}

void UIWindowFadeFx::Opening() {
    _fadeTween.Kill();
    ui::CanvasGroup* group = _canvasGroup.Get();
    if (!group) return;
    group->interactable = true;
    if (fadeInDuration == 0) {
        group->alpha = 1;
        return;
    }
    group->alpha = 0;
    _fadeTween = tween::DOFade(group, 1, fadeInDuration);
}

void UIWindowFadeFx::Closing() {
    _fadeTween.Kill();
    ui::CanvasGroup* group = _canvasGroup.Get();
    if (!group) return;
    group->interactable = false;
    if (fadeOutDuration == 0) {
        group->alpha = 0;
        return;
    }
    // Starts from the current alpha: a fade-in cut off at 0.4 goes from 0.4 to 0 over the full
    // fadeOutDuration.
    _fadeTween = tween::DOFade(group, 0, fadeOutDuration);
}

} // namespace Common::UI
