#pragma once
// The HUD's change toasts: a picture and an amount ("-2", "3") shown for `time` seconds of frames.
// A show while the toast is up replaces picture and amount and restarts the full time; with a time of
// 0 or below the toast goes on the first frame whose step is above 0.
#include "engine/Component.h"
#include "foundation/utilities/DelayedAction.h"
#include "ui/Image.h"
#include "ui/Sprite.h"
#include "ui/Text.h"

#include <cstdint>
#include <memory>

namespace Talewind::Game::UI {

class UIChangedValue : public engine::Component {
public:
    engine::ObjectRef<ui::Image> image;
    engine::ObjectRef<ui::Text> countText;
    /// Seconds the toast stays.
    float time = 3;

    void Show(ui::SpritePtr sprite, int32_t count);

protected:
    void Awake() override;
    void Update() override;

    std::shared_ptr<Nimbrel::Utilities::DelayedAction> hideDelayAction;
};

/// A characteristic's change.
class UIChangedCharacteristic : public UIChangedValue {};
/// A sympathy's change.
class UIChangedSympathy : public UIChangedValue {};

} // namespace Talewind::Game::UI
