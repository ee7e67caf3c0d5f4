#pragma once
// What the dialogue screens (the dialogue panel, the phone, the graphic choices) share: the short
// alert line and the way a reader short of crystals is sent to the shop.
#include "di/SignalBus.h"
#include "ink/BookProfileData.h"
#include "ui/CanvasGroup.h"
#include "ui/Text.h"

#include <string>

namespace Quorvane::Talewind {

class DialogueScreens {
public:
    /// Writes `text`, fades the notice in over 0.5 s, keeps it 2 s, fades it out over 0.5 s and
    /// deactivates it. Either widget may be missing.
    static void ShowAlert(ui::CanvasGroup* panel, ui::Text* label, const std::string& text);
    /// An answer dearer than the balance: asks the host for its shop and sends EnterShop with the book,
    /// the chapter (from 1) and `place`.
    static void SendToShop(di::SignalBus& signalBus, const BookProfileData& bookProfile, const std::string& place);
};

} // namespace Quorvane::Talewind
