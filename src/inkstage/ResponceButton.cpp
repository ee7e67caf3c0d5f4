/*
 * Carries an answer button from Init through its press to Hide, with the button's interactable
 * flag, set through SetPressable, deciding when a press counts.
 */
#include "inkstage/ResponceButton.h"

namespace Quorvane::Talewind {

void ResponceButton::Awake() {
    btn = GetComponent<ui::Button>();
    // Index and price are read at press time, so a later Init needs no new listener.
    if (ui::Button* b = btn.Get()) b->onClick.AddListener(*this, [this] { OnChoose.Invoke(_index, _priceCount); });
}

void ResponceButton::Init(const std::string& txt, int32_t idx, int32_t nPriceCount, float waitTime) {
    SetPressable(false);
    _priceCount = nPriceCount;
    if (ui::Text* t = text.Get()) t->SetText(txt);
    _index = idx;
    if (engine::GameObject* badge = paid.Get()) badge->SetActive(_priceCount > 0);
    if (ui::Text* p = price.Get()) p->SetText(std::to_string(_priceCount));
    UIButtonTweener* t = tweener.Get();
    if (!t) {
        SetPressable(true);
        return;
    }
    t->BaseDelay = waitTime;
    // The animation may outlast the button, so the callback looks it up again through the
    // reference.
    engine::ObjectRef<ResponceButton> self(this);
    t->Show([self] {
        if (ResponceButton* b = self.Get()) b->SetPressable(true);
    });
}

void ResponceButton::Lock() { SetPressable(false); }

void ResponceButton::Hide(float waitTime, std::function<void()> onComplete) {
    UIButtonTweener* t = tweener.Get();
    SetPressable(false);
    // With no animation to wait for, onComplete runs before Hide returns.
    if (!t) {
        if (onComplete) onComplete();
        return;
    }
    t->BaseDelay = waitTime;
    t->Hide(std::move(onComplete));
}

void ResponceButton::SetPressable(bool value) {
    if (ui::Button* b = btn.Get()) b->SetInteractable(value);
}

} // namespace Quorvane::Talewind
