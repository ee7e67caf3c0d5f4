#pragma once
// One-animation widgets: a pulsing tap icon and a flying currency gain.
#include "engine/Component.h"
#include "engine/Math.h"
#include "engine/Object.h"
#include "tween/Tween.h"
#include "ui/CanvasGroup.h"
#include "ui/Image.h"
#include "ui/Text.h"

#include <functional>

class UITapIconFX : public engine::Component {
public:
    engine::ObjectRef<ui::Image> icon;
    bool isUpscaled = true;

protected:
    void OnEnable() override;
    void OnDisable() override;
    bool receivesUpdates() const override { return false; }

private:
    void Pulse();
};

/// A "+{0}" label that flies to a counter and destroys itself on arrival.
class UIResourceAddFx : public engine::Component {
public:
    engine::ObjectRef<ui::Text> countText;
    engine::ObjectRef<ui::CanvasGroup> canvasGroup;
    float flightTotalDuration = 1; ///< seconds per unit of flight distance
    float fadeInDurationCoeff = 0.2f;
    float fadeOutStartCoeff = 0.9f;
    float scaleBreakCoeff = 0.5f;
    float posBreakCoeff = 0.4f;
    float maxScale = 2.5f;
    float minScale = 0.8f;

    /// count shown as "+count"; start on the canvas; destination in world space.
    void Init(int count, engine::Vector2 startAnchoredPosition, engine::Vector3 destination,
              std::function<void()> onArrive);

protected:
    bool receivesUpdates() const override { return false; }
};
