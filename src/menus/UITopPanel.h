#pragma once
// The ink book scene's own small top bar: a crystal counter and the settings and shop buttons, whose
// actions the book scene's installer fills.
#include "engine/Component.h"
#include "engine/Event.h"
#include "ui/Button.h"
#include "ui/Text.h"

#include <cstdint>

namespace Quorvane::Talewind {

class UITopPanel : public engine::Component {
public:
    /// Editor-set.
    engine::ObjectRef<ui::Text> crystalTxt;
    engine::ObjectRef<ui::Button> settingButton;
    engine::ObjectRef<ui::Button> shopButton;

    /// Invoked by a click on the settings button; nothing happens while empty.
    engine::Event<> OnClickSetting;
    /// Invoked by a click on the shop button; nothing happens while empty.
    engine::Event<> OnClickShop;

    /// Shows the number as decimal text.
    void SetCrystalsCount(int32_t crystals);

protected:
    void Awake() override;
    void OnDestroy() override;
    bool receivesUpdates() const override { return false; }

private:
    int _settingListener = -1;
    int _shopListener = -1;
};

} // namespace Quorvane::Talewind
