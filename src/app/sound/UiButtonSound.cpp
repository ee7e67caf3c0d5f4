/*
 * Connects the button's click to the sound service, which is looked up at click time, so injection
 * may follow Awake.
 */
#include "app/sound/UiButtonSound.h"

#include "engine/GameObject.h"
#include "ui/Button.h"

namespace Quorvane::Talewind {

void UiButtonSound::Awake() {
    auto* button = GetComponent<ui::Button>();
    if (!button) return;
    _listener = button->onClick.AddListener([this] {
        if (soundController) soundController->PlaySound("ButtonClick");
    });
}

void UiButtonSound::OnDestroy() {
    auto* button = GetComponent<ui::Button>();
    // -1 means that Awake added no listener.
    if (button && _listener >= 0) button->onClick.RemoveListener(_listener);
}

} // namespace Quorvane::Talewind
