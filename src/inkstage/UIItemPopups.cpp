/*
 * Runs two item popups: one presents an item with its title, the other adds a description and an
 * optional countdown. While enabled, each listens to its Show stream; a message activates the
 * view, shrinks the parts to zero scale and starts a chain in which the backdrop fades in, the
 * icon grows, and the texts and button follow. The button, or the countdown running out, hides the
 * view and executes OkPressed. Each tween callback finds its popup again through an ObjectRef and
 * stops if it is gone.
 */
#include "inkstage/UIItemPopups.h"

#include "tween/TransformTweens.h"
#include "tweenui/UiTweens.h"
#include "ui/WidgetStreams.h"

#include <fmt/format.h>

namespace Quorvane::Talewind {

namespace {

constexpr float kBackdropAlpha = 0.7f;
constexpr float kBackdropFade = 0.3f;
constexpr float kPartScale = 0.3f;

// Scale zero makes a part invisible without touching its active flag, so a later scale tween is
// enough to reveal it.
void Zero(engine::GameObject* object) {
    if (object) object->transform()->localScale = {0, 0, 0};
}
// Takes component references; a reference to a GameObject is passed as Get() to reach the overload
// above.
template <class T>
void Zero(const engine::ObjectRef<T>& ref) {
    if (T* c = ref.Get()) Zero(c->gameObject());
}
// Gives null for an empty reference, which ScaleIn accepts. The compile-time branch lets
// timerBack, itself a GameObject, go through the same call as the components.
template <class T>
engine::Transform* TransformOf(const engine::ObjectRef<T>& ref) {
    T* c = ref.Get();
    if (!c) return nullptr;
    if constexpr (std::is_same_v<T, engine::GameObject>) return c->transform();
    else return c->gameObject()->transform();
}

/// The backdrop at alpha 0 in its own colour, then fading to 0.7 after `delay`.
tween::Tween FadeInBackdrop(ui::Image* backdrop, float delay) {
    engine::Color c = backdrop->color;
    c.a = 0;
    backdrop->color = c;
    return tween::DOFade(backdrop, kBackdropAlpha, kBackdropFade).SetDelay(delay);
}

void ScaleIn(engine::Transform* t, float duration, tween::Ease ease) {
    if (t) tween::DOScale(t, 1, duration).SetEase(ease);
}

} // namespace

// ---- Give item ----------------------------------------------------------------------------------

void UIDialogueGiveItem::OnEnable() {
    if (ui::Button* b = okBtn.Get()) {
        ui::OnClickAsObservable(*b).Subscribe([this] {
            // Hidden before OkPressed runs, so a listener that requests the next popup at once
            // does not have its view switched off again.
            if (engine::GameObject* v = view.Get()) v->SetActive(false);
            OkPressed.Execute();
        }).AddTo(_lifetimeDisposables);
    }
    ClearWindows();
    OnOpenNavigationActions();
    Show.Subscribe([this](const std::tuple<std::string, std::string, ui::SpritePtr>& p) {
        ShowPopup(std::get<0>(p), std::get<2>(p));
    }).AddTo(_lifetimeDisposables);
}

void UIDialogueGiveItem::OnDisable() {
    ClearWindows();
    _lifetimeDisposables.Clear();
}

void UIDialogueGiveItem::ShowPopup(const std::string& title, const ui::SpritePtr& sprite) {
    if (engine::GameObject* v = view.Get()) v->SetActive(true);
    if (ui::Text* t = text.Get()) t->SetText(title);
    Zero(itemTitle.Get());
    Zero(text);
    Zero(itemIcon);
    Zero(itemSubstrate);
    Zero(okBtn);
    if (ui::Image* icon = itemIcon.Get()) icon->SetSprite(sprite);
    ui::Image* backdrop = viewImage.Get();
    // The reveal hangs on the backdrop's fade, so without a backdrop the parts stay at zero scale.
    if (!backdrop) return;
    engine::ObjectRef<UIDialogueGiveItem> self(this);
    FadeInBackdrop(backdrop, delay).OnComplete([self] {
        UIDialogueGiveItem* popup = self.Get();
        if (!popup) return;
        if (engine::Transform* plate = TransformOf(popup->itemSubstrate)) {
            // 720 degrees in 1.5 s is two full turns; FastBeyond360 keeps the tween from taking
            // the shorter way to the same angle.
            tween::DOLocalRotateZ(plate, 720, 1.5f, tween::RotateMode::FastBeyond360).SetEase(tween::Ease::Linear);
            tween::DOScale(plate, 1, 1.5f).SetEase(tween::Ease::InSine);
        }
        engine::Transform* icon = TransformOf(popup->itemIcon);
        if (!icon) return;
        // The 0.3 s delay plus 1.2 s of growth ends together with the plate's 1.5 s spin, and only
        // then do the title, text and button appear.
        tween::DOScale(icon, 1, 1.2f).SetDelay(0.3f).SetEase(tween::Ease::InSine).OnComplete([self] {
            UIDialogueGiveItem* shown = self.Get();
            if (!shown) return;
            ScaleIn(TransformOf(shown->itemTitle), kPartScale, tween::Ease::OutQuad);
            ScaleIn(TransformOf(shown->text), kPartScale, tween::Ease::OutQuad);
            ScaleIn(TransformOf(shown->okBtn), kPartScale, tween::Ease::InSine);
        });
    });
}

// ---- Show item ----------------------------------------------------------------------------------

std::string UIDialogueShowItem::FormatTime(int32_t seconds) {
    // 3725 seconds gives 01:02:05. Hours are not wrapped at 24, so 90000 gives 25:00:00.
    return fmt::format("{0:02}:{1:02}:{2:02}", seconds / 3600, seconds / 60 % 60, seconds % 60);
}

void UIDialogueShowItem::OnEnable() {
    if (ui::Button* b = okBtn.Get()) {
        ui::OnClickAsObservable(*b).Subscribe([this] {
            // The countdown is stopped first; left running, it would reach zero later and execute
            // OkPressed a second time.
            StopCountdown();
            Close();
        }).AddTo(_lifetimeDisposables);
    }
    ClearWindows();
    OnOpenNavigationActions();
    Show.Subscribe([this](const std::tuple<std::string, std::string, int32_t, ui::SpritePtr>& p) {
        ShowPopup(std::get<0>(p), std::get<1>(p), std::get<2>(p), std::get<3>(p));
    }).AddTo(_lifetimeDisposables);
}

void UIDialogueShowItem::OnDisable() {
    ClearWindows();
    _lifetimeDisposables.Clear();
}

void UIDialogueShowItem::ShowPopup(const std::string& titleText, const std::string& descriptionText, int32_t seconds,
                                   const ui::SpritePtr& sprite) {
    if (engine::GameObject* v = view.Get()) v->SetActive(true);
    // Stays inactive until the button has finished growing, and for good when the item has no time
    // limit.
    if (engine::GameObject* back = timerBack.Get()) back->SetActive(false);
    if (ui::Text* t = title.Get()) t->SetText(titleText);
    if (ui::Text* t = description.Get()) t->SetText(descriptionText);
    Zero(title);
    Zero(itemIcon);
    Zero(timerBack.Get());
    Zero(description);
    Zero(okBtn);
    if (ui::Image* icon = itemIcon.Get()) icon->SetSprite(sprite);
    ui::Image* backdrop = viewImage.Get();
    if (!backdrop) return;
    engine::ObjectRef<UIDialogueShowItem> self(this);
    FadeInBackdrop(backdrop, delay).OnComplete([self, seconds] {
        UIDialogueShowItem* popup = self.Get();
        engine::Transform* icon = popup ? TransformOf(popup->itemIcon) : nullptr;
        if (!icon) return;
        tween::DOScale(icon, 1, 0.5f).SetEase(tween::Ease::InSine).OnComplete([self, seconds] {
            UIDialogueShowItem* shown = self.Get();
            if (!shown) return;
            ScaleIn(TransformOf(shown->title), kPartScale, tween::Ease::OutQuad);
            ScaleIn(TransformOf(shown->timerBack), kPartScale, tween::Ease::OutQuad);
            ScaleIn(TransformOf(shown->description), kPartScale, tween::Ease::OutQuad);
            engine::Transform* ok = TransformOf(shown->okBtn);
            if (!ok) return;
            // The countdown starts from the end of the button's growth, so the time spent on the
            // reveal is not taken from the player's seconds.
            tween::DOScale(ok, 1, kPartScale).SetEase(tween::Ease::InSine).OnComplete([self, seconds] {
                UIDialogueShowItem* ready = self.Get();
                // Zero seconds means no time limit: the popup stays until the button is pressed.
                if (!ready || seconds == 0) return;
                if (engine::GameObject* back = ready->timerBack.Get()) back->SetActive(true);
                // Any earlier countdown is stopped before the number is read, so the new one
                // starts with the number that is current.
                ready->StopCountdown();
                ready->Countdown(seconds, ready->_countdownNumber).BindTo(*ready);
            });
        });
    });
}

// Shows the remaining time once a second, then closes the popup. For 3 it shows 00:00:03, 00:00:02
// and 00:00:01, and closes after the third wait without showing zero.
engine::Task<void> UIDialogueShowItem::Countdown(int32_t seconds, int32_t number) {
    int32_t left = seconds;
    while (left > 0) {
        if (ui::Text* t = timer.Get()) t->SetText(FormatTime(left));
        --left;
        co_await engine::Delay(1);
        // Checked after each wait: a changed number means this countdown has been superseded, so
        // it leaves without closing the view or writing the label again.
        if (number != _countdownNumber) co_return;
    }
    Close();
}

// Shared by the button and the countdown. The view goes off before OkPressed, so a popup requested
// by a listener stays visible.
void UIDialogueShowItem::Close() {
    if (engine::GameObject* v = view.Get()) v->SetActive(false);
    OkPressed.Execute();
}

} // namespace Quorvane::Talewind
