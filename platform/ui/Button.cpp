/*
 * Raises onClick for a click unless the button is disabled or not interactable.
 */
#include "ui/Button.h"

namespace ui {

void Button::OnPointerClick(PointerEventData&) {
    if (!isActiveAndEnabled() || !IsInteractable()) return;
    onClick.Invoke();
}

} // namespace ui
