#pragma once
// The rewarded-ad-for-crystals widget: asks the game server how many rewarded ads the player has left
// and shows "left/max", or, with none left, the time until the box fills again (H:MM:SS, counting down
// every frame and stopping at 0:00:00). A failed request is logged as a warning and changes nothing.
#include "base/DateTime.h"
#include "engine/Component.h"
#include "profile/ServerController.h"
#include "scenes/ITokenalbe.h"
#include "ui/Text.h"

namespace Talewind::Common::UI {

class UICrystalsAd : public engine::Component {
public:
    engine::ObjectRef<ServerController> server;
    engine::ObjectRef<ui::Text> label;

    /// Asks the server with the holder's token.
    void UpdateAd(const ITokenalbe& holder);

protected:
    void Update() override;

private:
    void Show(const ServerController::AdInfo& info);
    void ShowCountdown();

    bool _countdown = false;
    base::DateTime _until;
};

} // namespace Talewind::Common::UI
