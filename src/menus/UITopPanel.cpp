/*
 * Relays clicks on two buttons to the panel's own events and writes the crystal count; a part
 * whose reference is unset is skipped.
 */
#include "menus/UITopPanel.h"

#include <string>

namespace Quorvane::Talewind {

void UITopPanel::SetCrystalsCount(int32_t crystals) {
    if (ui::Text* text = crystalTxt.Get()) text->SetText(std::to_string(crystals));
}

void UITopPanel::Awake() {
    if (ui::Button* button = settingButton.Get()) {
        _settingListener = button->onClick.AddListener([this] { OnClickSetting.Invoke(); });
    }
    if (ui::Button* button = shopButton.Get()) {
        _shopListener = button->onClick.AddListener([this] { OnClickShop.Invoke(); });
    }
}

void UITopPanel::OnDestroy() {
    // A handle of -1 means Awake added no listener to this button, so there is nothing to remove.
    if (ui::Button* button = settingButton.Get(); button && _settingListener >= 0) {
        button->onClick.RemoveListener(_settingListener);
    }
    if (ui::Button* button = shopButton.Get(); button && _shopListener >= 0) button->onClick.RemoveListener(_shopListener);
}

} // namespace Quorvane::Talewind
