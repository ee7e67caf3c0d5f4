/*
 * Turns the interactable and pressed flags into a tint on the target graphic, applied when a
 * pointer event or SetInteractable changes them and again from Update, so a change in a canvas
 * group above shows without a call.
 */
#include "ui/Selectable.h"

#include "engine/GameObject.h"
#include "ui/CanvasGroup.h"

namespace ui {

void Selectable::Awake() {
    if (!targetGraphic) targetGraphic = GetComponent<Graphic>();
}

void Selectable::SetInteractable(bool v) {
    _interactable = v;
    // A press held while the widget is switched off must not show once it is on again.
    if (!v) _pressed = false;
    ApplyTransition();
}

bool Selectable::IsInteractable() const { return _interactable && CanvasGroup::InteractableOf(gameObject()); }

void Selectable::OnPointerDown(PointerEventData&) {
    if (!IsInteractable()) return;
    _pressed = true;
    ApplyTransition();
}

void Selectable::OnPointerUp(PointerEventData&) {
    _pressed = false;
    ApplyTransition();
}

void Selectable::OnDisable() {
    _pressed = false;
    if (Graphic* g = targetGraphic.Get()) g->tint = engine::Color::white();
}

void Selectable::ApplyTransition() {
    Graphic* g = targetGraphic.Get();
    if (!g || transition != Transition::ColorTint) return;
    // Disabled wins over pressed.
    engine::Color c = !IsInteractable() ? colors.disabledColor : _pressed ? colors.pressedColor : colors.normalColor;
    g->tint = c * colors.colorMultiplier;
}

} // namespace ui
