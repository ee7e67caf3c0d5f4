/*
 * Fetches the player's rewarded-ad allowance and draws it: UpdateAd sends the request, Show
 * chooses between count and countdown, and Update redraws the countdown until a later answer
 * replaces it.
 */
#include "scenes/UICrystalsAd.h"

#include "base/Format.h"
#include "engine/Debug.h"

#include <algorithm>

namespace Talewind::Common::UI {

void UICrystalsAd::UpdateAd(const ITokenalbe& holder) {
    ServerController* client = server.Get();
    if (!client) {
        engine::Debug::LogError("server not set");
        return;
    }
    // The reply can come after the widget is gone; the reference then gives null and the answer is
    // dropped.
    engine::ObjectRef<UICrystalsAd> self(this);
    client->GetAd(
        holder.UserToken(),
        [self](const ServerController::AdInfo& info) {
            if (UICrystalsAd* widget = self.Get()) widget->Show(info);
        },
        [](const ServerController::RequestError& error) { engine::Debug::LogWarning(error.ToString()); });
}

void UICrystalsAd::Show(const ServerController::AdInfo& info) {
    _countdown = info.adCount <= 0;
    _until = info.time;
    if (_countdown) {
        ShowCountdown();
    } else if (ui::Text* text = label.Get()) {
        text->SetText(base::Format("{0}/{1}", info.adCount, info.maxCount));
    }
}

void UICrystalsAd::ShowCountdown() {
    ui::Text* text = label.Get();
    if (!text) return;
    // A time already past counts as 0. With 3725 seconds left the label reads "1:02:05"; hours are
    // not wrapped, so a full day reads "24:00:00".
    const int64_t left = std::max<int64_t>(0, static_cast<int64_t>((_until - base::DateTime::UtcNow()).TotalSeconds()));
    std::string value = base::Format("{0}:{1:00}:{2:00}", left / 3600, left / 60 % 60, left % 60);
    if (text->text() != value) text->SetText(std::move(value));
}

void UICrystalsAd::Update() {
    if (_countdown) ShowCountdown();
}

} // namespace Talewind::Common::UI
