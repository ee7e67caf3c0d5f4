/*
 * Show leads to Init, which fills the field and slides the view in; the OK button leads to
 * Confirm, which checks the text, starts Hide and reports the name through OnChangeName. The
 * report goes out while the view is still sliding, since CloseInternal runs only when the tween
 * completes.
 */
#include "inkstage/UIChangeName.h"

#include "base/Strings.h"
#include "base/Utf8.h"
#include "tweenui/UiTweens.h"
#include "ui/WidgetStreams.h"

namespace Quorvane::Talewind {

namespace {
constexpr float kSlide = 2048;
constexpr float kSlideTime = 0.3f;
constexpr size_t kShortestName = 2;
} // namespace

void UIChangeName::OnEnable() {
    Show.Subscribe([this](const std::string& name) { Init(name); }).AddTo(_lifetimeDisposables);
    if (ui::Button* b = okBtn.Get()) ui::OnClickAsObservable(*b).Subscribe([this] { Confirm(); }).AddTo(_lifetimeDisposables);
    if (ui::InputField* field = input.Get()) field->characterLimit = kMaxNameLength;
}

void UIChangeName::OnDisable() {
    ClearWindows();
    _lifetimeDisposables.Clear();
}

void UIChangeName::Init(const std::string& name) {
    if (ui::InputField* field = input.Get()) field->SetText(name);
    if (ui::RectTransform* rt = view.Get()) {
        const engine::Vector2 at = rt->anchoredPosition();
        // The current position serves as the resting place: the view jumps 2048 units below it and
        // slides back, so it has to stand at rest when Init runs.
        rt->SetAnchoredPosition({at.x, at.y - kSlide});
        tween::DOAnchorPosY(rt, at.y, kSlideTime).SetEase(tween::Ease::OutQuad);
    }
    OpenInternal(true);
}

void UIChangeName::Confirm() {
    ui::InputField* field = input.Get();
    if (!field) return;
    const std::string typed = field->text();
    // The limit itself is refused: "Al" has length 2 and keeps the window open, " Ann " trims to 3
    // and passes.
    if (base::Utf8::Length(base::Trim(typed)) <= kShortestName) return;
    Hide();
    OnChangeName.Execute(typed);
}

void UIChangeName::Hide() {
    ui::RectTransform* rt = view.Get();
    if (!rt) {
        CloseInternal();
        return;
    }
    const engine::Vector2 at = rt->anchoredPosition();
    engine::ObjectRef<UIChangeName> self(this);
    tween::DOAnchorPosY(rt, at.y - kSlide, kSlideTime).SetEase(tween::Ease::OutQuad).OnComplete([self, at] {
        UIChangeName* window = self.Get();
        if (!window) return;
        // Back to the resting place before closing, because the next Init takes its target from
        // here.
        if (ui::RectTransform* moved = window->view.Get()) moved->SetAnchoredPosition(at);
        window->CloseInternal();
    });
}

} // namespace Quorvane::Talewind
