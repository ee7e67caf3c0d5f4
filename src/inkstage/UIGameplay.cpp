/*
 * Shows and dismisses a chapter's title card, and asks the player to confirm before the book is
 * left. ShowStartTitle has to run before HideStartTitle, because it records the rectangle and
 * resting position that the hide animation starts from and restores. Button subscriptions last
 * from enable to disable, while the tween and dialog callbacks hold an ObjectRef and do nothing
 * once the window is gone.
 */
#include "inkstage/UIGameplay.h"

#include "content/localisation/LocalizationPackage.h"
#include "ui/WidgetStreams.h"
#include "tweenui/UiTweens.h"

#include <fmt/format.h>

namespace Quorvane::Talewind {

namespace {
constexpr float kCardFade = 0.3f;
constexpr float kCardRise = 300;
constexpr float kCardRiseTime = 0.7f;
} // namespace

using ::Talewind::Localization::LocalizationPackage;

void UIGameplay::Setup(di::SignalBus& signalBus) {
    _signalBus = &signalBus;
    UIBase::Setup(signalBus);
}

void UIGameplay::OnEnable() {
    if (ui::Button* b = exitButton.Get()) {
        ui::OnClickAsObservable(*b).Subscribe([this] { CloseWithConfirmation(); }).AddTo(_lifetimeDisposables);
    }
    if (ui::Button* b = hideChapterButton.Get()) {
        ui::OnClickAsObservable(*b).Subscribe([this] { HideStartTitle(); }).AddTo(_lifetimeDisposables);
    }
    OnOpenNavigationActions();
}

void UIGameplay::OnDisable() {
    // Without this, the next OnEnable would leave two handlers on each button.
    _lifetimeDisposables.Clear();
    OnCloseNavigationActions();
}

void UIGameplay::ShowStartTitle(int32_t num, const std::string& text) {
    if (ui::Text* label = chapterNum.Get()) {
        label->SetText(fmt::format("{0} {1}", LocalizationPackage::GetTranslation("General/ChapNum"), num));
    }
    if (ui::Text* label = chapterTitle.Get()) label->SetText(text);
    ui::CanvasGroup* card = startTitle.Get();
    if (!card) return;
    rectTransformStartTitle = ui::RectOf(card->gameObject());
    // The card must be at rest here, since HideStartTitle returns it to this position.
    anchorPosStartTitle = rectTransformStartTitle->anchoredPosition();
    card->gameObject()->SetActive(true);
    card->alpha = 0;
    tween::DOFade(card, 1, kCardFade).SetEase(tween::Ease::OutQuad);
}

void UIGameplay::HideStartTitle() {
    ui::CanvasGroup* card = startTitle.Get();
    ui::RectTransform* rt = rectTransformStartTitle.Get();
    if (!card || !rt) return;
    tween::DOFade(card, 0, kCardFade).SetEase(tween::Ease::OutQuad);
    engine::ObjectRef<UIGameplay> self(this);
    // The completion hangs on the rise because it outlasts the fade, 0.7 s against 0.3 s. A card
    // resting at y 50 climbs to 350 and is then set back to 50.
    tween::DOAnchorPosY(rt, anchorPosStartTitle.y + kCardRise, kCardRiseTime).OnComplete([self] {
        UIGameplay* window = self.Get();
        if (!window) return;
        if (ui::RectTransform* moved = window->rectTransformStartTitle.Get()) {
            moved->SetAnchoredPosition(window->anchorPosStartTitle);
            moved->gameObject()->SetActive(false);
        }
        // Raised after the reset, so a handler that shows another card at once records the resting
        // position.
        window->OnHideChapterDesc.Invoke();
    });
}

void UIGameplay::Hide() {
    if (engine::GameObject* root = viewRoot.Get()) root->SetActive(false);
}

void UIGameplay::CloseWithConfirmation() {
    UIPopup* popup = dialogueUi.Get();
    if (!popup) return;
    engine::ObjectRef<UIGameplay> self(this);
    popup->ShowDialog(LocalizationPackage::GetTranslation("ConfirmSc/Exit"), [self] {
        UIGameplay* window = self.Get();
        if (!window) return;
        window->OnClose.Invoke();
        // Before Setup there is no bus, and a confirmed exit raises only OnClose.
        if (window->_signalBus) window->_signalBus->Fire(ExitButtonPressedSignal{});
    }, nullptr);
}

void UIGameplay::InjectDependencies(di::DiContainer& container) { container.Inject(this); }

} // namespace Quorvane::Talewind
