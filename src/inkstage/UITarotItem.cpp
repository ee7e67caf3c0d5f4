/*
 * Animates a single card and reports to its owner through two events. Init puts the back picture
 * on, a toggle change scales the picture and raises OnSelect, and Open plays the turn and raises
 * OnOpen. The selection and the turn share the `tween` field, so Open first completes whatever it
 * holds.
 */
#include "inkstage/UITarotItem.h"

#include "tween/TransformTweens.h"

namespace Quorvane::Talewind {

void UITarotItem::Awake() {
    if (ui::Toggle* t = toggle.Get()) t->onValueChanged.AddListener(*this, [this](bool isOn) { OnToggle(isOn); });
}

void UITarotItem::Init(ui::SpritePtr nSpriteBack, ui::SpritePtr nSpriteForward, int32_t nIdx, int32_t nPrice) {
    cardBack = std::move(nSpriteBack);
    cardForward = std::move(nSpriteForward);
    idx = nIdx;
    price = nPrice;
    ShowPicture(cardBack);
}

engine::Transform* UITarotItem::Picture() const {
    ui::RectTransform* rect = iconRect.Get();
    return rect ? static_cast<engine::Transform*>(rect) : nullptr;
}

void UITarotItem::ShowPicture(const ui::SpritePtr& sprite) {
    if (ui::Image* image = icon.Get()) image->SetSprite(sprite);
}

void UITarotItem::OnToggle(bool isOn) {
    if (engine::GameObject* marker = select.Get()) marker->SetActive(isOn);
    if (engine::Transform* picture = Picture()) {
        tween = tween::DOScale(picture, isOn ? kSelectedScale : 1.0f, kSelectTime).SetEase(tween::Ease::Linear);
    }
    // Reported only when switched on. When the selection moves, the card losing it stays silent
    // and cannot overwrite the new choice.
    if (isOn) OnSelect.Invoke(idx, price);
}

void UITarotItem::Open() {
    // Finishes a selection scale that is still running; otherwise it and the turn would both drive
    // the picture's x scale.
    tween.Complete();
    if (engine::GameObject* sparks = particles.Get()) sparks->SetActive(true);
    engine::Transform* picture = Picture();
    // With no picture to animate the event is raised at once, since the owner waits for it to
    // offer the continue button.
    if (!picture) return OnOpen.Invoke();
    engine::ObjectRef<UITarotItem> self(this);
    // Only the width changes: down to 0.05 in 0.3 s, the sprite swapped while the card is a
    // sliver, then up to 1.1 in another 0.3 s. OnOpen therefore comes about 0.6 s after the call.
    // The callbacks go through `self` because the card may be destroyed during the turn.
    tween = tween::Sequence::Create()
                .Append(tween::DOScaleX(picture, kTurnedEdge, kTurnTime).SetEase(tween::Ease::Linear))
                .AppendCallback([self] {
                    if (UITarotItem* card = self.Get()) card->ShowPicture(card->cardForward);
                })
                .Append(tween::DOScaleX(picture, kTurnedScale, kTurnTime).SetEase(tween::Ease::Linear))
                .AppendCallback([self] {
                    if (UITarotItem* card = self.Get()) card->OnOpen.Invoke();
                });
}

} // namespace Quorvane::Talewind
