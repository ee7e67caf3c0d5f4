/*
 * Forwards item requests to two popups and merges their confirmations into one close event, so a
 * listener cannot tell from the event which popup was confirmed.
 */
#include "ink/ItemsController.h"

namespace Quorvane::Talewind {

ItemsController::ItemsControllerImpl::ItemsControllerImpl(CUIGiveItem& giveItemUI, CUIShowItem& showItemUI)
    : _giveItemUI(&giveItemUI), _showItemUI(&showItemUI) {
    // The handlers capture this, so they are tied to _lifetimeDisposables; once Dispose clears it,
    // a press no longer raises the event.
    giveItemUI.OkPressed.Subscribe([this] { _onClose.Invoke(); }).AddTo(_lifetimeDisposables);
    showItemUI.OkPressed.Subscribe([this] { _onClose.Invoke(); }).AddTo(_lifetimeDisposables);
}

void ItemsController::ItemsControllerImpl::ShowItem(const std::string& title, const std::string& description,
                                                    int32_t timeSec, ui::SpritePtr sprite) {
    // The reference is checked on each call, and a request to a missing popup is dropped.
    if (CUIShowItem* popup = _showItemUI.Get()) popup->Show.Execute({title, description, timeSec, std::move(sprite)});
}

void ItemsController::ItemsControllerImpl::GiveItem(const std::string& title, const std::string& description,
                                                    ui::SpritePtr sprite) {
    if (CUIGiveItem* popup = _giveItemUI.Get()) popup->Show.Execute({title, description, std::move(sprite)});
}

} // namespace Quorvane::Talewind
