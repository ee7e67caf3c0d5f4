#pragma once
// Markers of an info-panel part's crystal counter and shop button; each gives the widget on its own
// object (not on a child), or nullptr.
#include "engine/Component.h"
#include "engine/GameObject.h"
#include "ui/Button.h"
#include "ui/Text.h"

namespace Quorvane::Talewind {

class UIInfoPanelCrystalsCount : public engine::Component {
public:
    ui::Text* Text() const { return gameObject()->GetComponent<ui::Text>(); }

protected:
    bool receivesUpdates() const override { return false; }
};

class UIInfoPanelShopButton : public engine::Component {
public:
    ui::Button* Button() const { return gameObject()->GetComponent<ui::Button>(); }

protected:
    bool receivesUpdates() const override { return false; }
};

} // namespace Quorvane::Talewind
