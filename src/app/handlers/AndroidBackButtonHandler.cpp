/*
 * Checks the Escape key on every update and, when it goes down, fires a signal on the UI bus
 * carrying the window that is on top at that moment.
 */
#include "app/handlers/AndroidBackButtonHandler.h"

#include "foundation/ui/BackButtonPressedSignal.h"
#include "foundation/ui/UIBase.h"
#include "rx/Timers.h"
#include "ui/Input.h"
#include "ui/UISystem.h"

namespace Quorvane::Talewind::Handlers {

AndroidBackButtonHandler::AndroidBackButtonHandler(di::SignalBus& uiBus) : _uiBus(uiBus) {
    ui::UISystem::EnsureInstalled();  // the frame's keys are read even before any canvas exists
    // The callback captures this, so the subscription belongs to _lifetimeDisposables and ends
    // with Dispose.
    rx::EveryUpdate()
        .Where([](int64_t) { return ui::Input::GetKeyDown(ui::KeyCode::Escape); })
        .Subscribe([this] { OnBackKey(); })
        .AddTo(_lifetimeDisposables);
}

void AndroidBackButtonHandler::OnBackKey() {
    _uiBus.Fire(BackButtonPressedSignal{Common::UI::UIBase::TopWindow()});
}

} // namespace Quorvane::Talewind::Handlers
