#pragma once
// The book stage's location: one background at a time, loaded by name from the asset catalogue and
// hung under a movable, scalable anchor, with a dark overlay in front. Pans, zooms and darkening are
// linear tweens over game time; each completes a running tween of its kind first.
//
// Units: percent pans run from 0 at the location's `maxX` to 100 at its `minX`
// (BackgroundCanvasSizeData; values outside extrapolate); absolute pans are the location's local x,
// negated; zoom is the anchor's uniform scale around the anchor's local position; darkness is the
// overlay's alpha from 0 to 1; times are seconds.
#include "di/DiContainer.h"
#include "assets/AsyncOperationHandle.h"
#include "engine/Component.h"
#include "engine/Object.h"
#include "engine/Task.h"
#include "ink/CommandFactory.h"
#include "inkstage/LocationInfoComponent.h"
#include "tween/Tween.h"

#include <map>
#include <string>

namespace di {
class SignalBus;
}

namespace engine {
class Transform;
}

namespace ui {
class SpriteRenderer;
}

namespace Quorvane::Talewind {

class LocationsController : public engine::Component, public di::IInjectable {
public:
    /// The scene's context injects the component through this, with its Setup.
    void InjectDependencies(di::DiContainer& container) override;
    LocationsController() = default;
    LocationsController(const LocationsController& other)
        : engine::Component(other), anchor(other.anchor), dark(other.dark) {}

    void Setup(di::SignalBus& signalBus, CommandFactory::Contract& commandFactory);

    /// The shown location's name; "" before the first.
    std::string CurrentLocationName() const;
    /// Shows the named location; ends when it is shown or the change failed (logged). A change queues
    /// "LocalSave" and fires LocationChangedSignal; the same name again does nothing.
    engine::Task<void> ChangeLocation(std::string newLocationName);
    /// Pans to percent `to`.
    void BackgroundPan(float to, float time);
    /// Jumps to percent `from`, then pans to percent `to`.
    void BackgroundPan(float from, float to, float time);
    /// Moves the location's local x to -`to`.
    void BackgroundPanAbs(float to, float time);
    void BackgroundPanAbs(float from, float to, float time);
    /// Scales the anchor to `to` while moving it to (anchorX, anchorY).
    void ZoomIn(float to, float time, float anchorX, float anchorY);
    /// Fades the overlay to alpha `to` and draws it in front.
    void BackgroundDark(float to, float time);

    /// Parent of the location; moved and scaled by zooms (set by the scene).
    engine::ObjectRef<engine::Transform> anchor;
    /// The dark overlay (set by the scene).
    engine::ObjectRef<ui::SpriteRenderer> dark;
    engine::ObjectRef<LocationInfoComponent> currentLocation;
    assets::AsyncOperationHandle<engine::GameObject*> currentLocationHandle;
    tween::Tween moveTween;
    tween::Tween zoomTween;
    tween::Tween colorTween;

protected:
    void OnDisable() override;
    bool receivesUpdates() const override { return false; }

private:
    engine::Task<void> LoadLocation(std::string newLocationName);
    void ShowLocation(engine::GameObject& prefab, const std::string& newLocationName);
    /// The percent position's local x; false (and a warning) when the location has no pan range.
    bool PercentToLocalX(float percent, float& x) const;
    void StartPan(float targetX, float time);
    void CompletePan();
    void LogNamed(const std::string& text) const;

    di::SignalBus* signalBus = nullptr;
    CommandFactory::Contract* commandFactory = nullptr;
    /// Loads under way, by name: a second request for one name awaits the first.
    std::map<std::string, engine::Task<void>> _loading;
};

} // namespace Quorvane::Talewind
