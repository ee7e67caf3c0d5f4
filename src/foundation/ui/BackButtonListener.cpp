/*
 * Keeps back-key handlers as a stack of raw pointers, so when the top one is removed the key falls
 * to the one added before it.
 */
#include "foundation/ui/BackButtonListener.h"

#include "ui/Input.h"

#include <algorithm>

namespace Talewind {

void BackButtonListener::AddHandler(Common::UI::IBackButtonHandler* handler) { _handlers.push_back(handler); }

void BackButtonListener::RemoveHandler(Common::UI::IBackButtonHandler* handler) {
    auto it = std::find(_handlers.begin(), _handlers.end(), handler);
    if (it != _handlers.end()) _handlers.erase(it);
}

void BackButtonListener::Update() {
    // Nothing reads the list after the call, so a handler may remove itself inside Back().
    if (ui::Input::GetKeyDown(ui::KeyCode::Escape) && !_handlers.empty()) _handlers.back()->Back();
}

} // namespace Talewind
