#pragma once
// Gives the button on its object the click sound "ButtonClick" of the injected sound service.
#include "app/sound/ISoundController.h"
#include "engine/Component.h"

namespace Quorvane::Talewind {

class UiButtonSound : public engine::Component {
public:
    /// The sound service; must be an engine object (the scene's SoundController).
    engine::ObjectRef<ISoundController> soundController;

    void Inject(ISoundController& controller) { soundController = &controller; }

protected:
    void Awake() override;
    void OnDestroy() override;
    bool receivesUpdates() const override { return false; }

private:
    int _listener = -1;
};

} // namespace Quorvane::Talewind
