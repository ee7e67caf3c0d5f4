#pragma once
// The background of the game scene: one location at a time, an object template of the book loaded on
// demand by the asset name the configuration gives and placed under the pivot. The pivot frames it:
// a pan moves it and a zoom scales it, each a hand-stepped tween stepped every frame from the frame
// after it was asked for. A new pan (or zoom) replaces the running one, which stops where it is and
// never completes. The pivot keeps its framing when the location changes.
#include "app/assets/AddressableBundlesController.h"
#include "content/config/ConfigData.h"
#include "engine/AnimationCurve.h"
#include "engine/Component.h"
#include "engine/Math.h"
#include "engine/Transform.h"
#include "foundation/utilities/TweenProcess.h"
#include "nodeplayer/Location.h"

#include <cstdint>
#include <functional>
#include <memory>
#include <optional>
#include <string>

namespace Talewind::Game {

class LocationController : public engine::Component {
public:
    using ErrorCallback = std::function<void(const std::string&)>;
    using VectorTween = Nimbrel::Utilities::TweenProcess<engine::Vector2>;

    std::shared_ptr<const Configs::ConfigData> config;
    engine::ObjectRef<AddressableBundlesController> bundle;
    engine::ObjectRef<engine::Transform> pivot;
    /// Engine layer given to the shown location and all its descendants.
    int layer = 0;
    /// The shown location.
    engine::ObjectRef<Locations::Location> currentObj;

    /// Shows the book's location: onComplete with it (in the call when it is already shown, else once
    /// loaded and placed), or onError with a message; never both.
    void Set(const Books::Book::Item& bookItem, const Locations::Location::Item& item,
             std::function<void(Locations::Location*)> onComplete, ErrorCallback onError);
    /// Moves the pivot's local (x, y) to `target` over `duration` seconds along `curve` (the straight
    /// line when none); the weight is clamped to 0..1. onComplete at the first step past the duration.
    void PanLocation(engine::Vector2 target, float duration, std::optional<engine::AnimationCurve> curve,
                     std::function<void()> onComplete);
    /// The same for the pivot's local (x, y) scale; (0, 0) is allowed.
    void ZoomLocation(engine::Vector2 target, float duration, std::optional<engine::AnimationCurve> curve,
                      std::function<void()> onComplete);

    const std::shared_ptr<VectorTween>& pan() const { return _pan; }
    const std::shared_ptr<VectorTween>& zoom() const { return _zoom; }

protected:
    void Awake() override;
    void Update() override;
    void OnDestroy() override;

private:
    /// A tween of the pivot's local (x, y) `part` (position or scale) to `target`; z is kept.
    std::shared_ptr<VectorTween> Tween(engine::Vector3 engine::Transform::*part, engine::Vector2 target, float duration,
                                       std::optional<engine::AnimationCurve> curve, std::function<void()> onComplete);
    void OnLoaded(engine::GameObject* prefab, const std::string& assetName, const Locations::Location::Item& item,
                  const std::function<void(Locations::Location*)>& onComplete, const ErrorCallback& onError);

    std::shared_ptr<VectorTween> _pan;
    std::shared_ptr<VectorTween> _zoom;
    /// The frames in which the tweens were made: each is first stepped on the next frame.
    int64_t _panFrame = -1;
    int64_t _zoomFrame = -1;
};

} // namespace Talewind::Game
