#pragma once
// One button layout of the popup: its message label, button labels and buttons (a layout may lack some).
#include "engine/Component.h"
#include "engine/Object.h"
#include "ui/Button.h"
#include "ui/Text.h"

namespace Quorvane::Talewind {

class UIPopupLayoutContainer : public engine::Component {
public:
    engine::ObjectRef<ui::Text> PopupWindowText;
    engine::ObjectRef<ui::Text> YesBtnTxt;
    engine::ObjectRef<ui::Text> NoBtnTxt;
    engine::ObjectRef<ui::Button> OkButton;
    engine::ObjectRef<ui::Button> YesButton;
    engine::ObjectRef<ui::Button> NoButton;
    engine::ObjectRef<ui::Button> CloseButton;

protected:
    bool receivesUpdates() const override { return false; }
};

} // namespace Quorvane::Talewind
