#include "foundation/ui/ScreenBase.h"

#include "engine/GameObject.h"

namespace Talewind::Common::UI {

void UIBase::Back() { gameObject()->SetActive(false); }

void UIBase::OnEnable() { BackButtonListener::Instance()->AddHandler(this); }

void UIBase::OnDisable() {
    // no new listener is made while screens go down with their scene
    if (auto* listener = engine::FindObjectOfType<BackButtonListener>(true)) listener->RemoveHandler(this);
}

} // namespace Talewind::Common::UI
