/*
 * Shows one location at a time and frames it by moving and scaling the pivot. Set turns the key
 * into an asset name, loads the prefab and hands it to OnLoaded, which places it and records it in
 * currentObj. Pans and zooms do not touch the location itself: both come from Tween, act on the
 * pivot and are stepped by Update.
 */
#include "nodeplayer/LocationController.h"

#include "engine/GameObject.h"
#include "engine/Time.h"
#include "engine/Transform.h"
#include "foundation/utilities/Assert.h"
#include "nodeplayer/PlacedObjects.h"

#include <algorithm>
#include <fmt/format.h>

namespace Talewind::Game {

using Locations::Location;

void LocationController::Awake() {
    const std::string& name = gameObject()->name;
    ASSERT_IS_SET(name, config, bundle, pivot);
    ASSERT_IS_SCENE_OBJECT(name, bundle, pivot);
}

void LocationController::Update() {
    const int64_t frame = engine::Time::frameCount();
    const float delta = engine::Time::deltaTime();
    // Copies: a completion may start the next pan or zoom.
    if (std::shared_ptr<VectorTween> pan = _pan; pan && frame != _panFrame) pan->Update(delta);
    // A zoom started by the pan's completion just above carries this frame's number, so it waits
    // for the next frame instead of taking a delta from before it existed.
    if (std::shared_ptr<VectorTween> zoom = _zoom; zoom && frame != _zoomFrame) zoom->Update(delta);
}

void LocationController::OnDestroy() {
    // The asset name lives on the component, so the release comes before the object is destroyed.
    if (Location* current = currentObj.Get()) {
        if (AddressableBundlesController* assets = bundle.Get()) assets->ReleaseAsset(current->assetName);
        engine::Object::Destroy(current->gameObject());
    }
    currentObj = nullptr;
    _pan.reset();
    _zoom.reset();
}

void LocationController::Set(const Books::Book::Item& bookItem, const Location::Item& item,
                             std::function<void(Location*)> onComplete, ErrorCallback onError) {
    if (Location* current = currentObj.Get(); current && current->item == item) {
        if (onComplete) onComplete(current);
        return;
    }
    std::string assetName;
    if (!config->TryGetBookLocationAsset(bookItem, item, assetName)) {
        if (onError) onError(fmt::format("Can't find assetName {0} {1}", bookItem.ToString(), item.ToString()));
        return;
    }
    // The load can end after this controller is destroyed; the loaded prefab is then ignored and
    // onComplete is not called.
    engine::ObjectRef<LocationController> self(this);
    bundle.Get()->LoadAsset<engine::GameObject>(
        assetName,
        [self, assetName, item, onComplete, onError](engine::GameObject* prefab) {
            if (LocationController* controller = self.Get()) controller->OnLoaded(prefab, assetName, item, onComplete, onError);
        },
        onError);
}

void LocationController::OnLoaded(engine::GameObject* prefab, const std::string& assetName, const Location::Item& item,
                                  const std::function<void(Location*)>& onComplete, const ErrorCallback& onError) {
    Location* location = PlacedObjects::Place(currentObj, *bundle.Get(), prefab, pivot.Get(), assetName, item, "Location",
                                              layer, true, onError);
    // A null result means nothing was placed; Place was given onError for that case.
    if (location && onComplete) onComplete(location);
}

std::shared_ptr<LocationController::VectorTween> LocationController::Tween(
    engine::Vector3 engine::Transform::*part, engine::Vector2 target, float duration,
    std::optional<engine::AnimationCurve> curve, std::function<void()> onComplete) {
    VectorTween::Curve shape;
    if (curve) shape = [curve = std::move(*curve)](float progress) { return curve.Evaluate(progress); };
    // The start is sampled now, so a tween that replaces a running one goes on from where the
    // pivot stands. Only x and y are kept; z is read again at each step.
    const engine::Vector3 start = pivot.Get()->*part;
    engine::ObjectRef<engine::Transform> framed = pivot;
    return std::make_shared<VectorTween>(
        engine::Vector2{start.x, start.y}, target,
        [](const engine::Vector2& a, const engine::Vector2& b, float t) {
            // A curve that overshoots to 1.2 is held at 1, so the pivot stops at the target and
            // does not pass it.
            return engine::Vector2::Lerp(a, b, std::clamp(t, 0.0f, 1.0f));
        },
        duration, std::move(shape), std::function<void()>(),
        [framed, part](const engine::Vector2& value) {
            if (engine::Transform* t = framed.Get()) t->*part = {value.x, value.y, (t->*part).z};
        },
        std::move(onComplete));
}

void LocationController::PanLocation(engine::Vector2 target, float duration, std::optional<engine::AnimationCurve> curve,
                                     std::function<void()> onComplete) {
    // This lets go of the running pan. When its own completion asked for the new one, the copy in
    // Update keeps the old tween alive until its step returns.
    _pan = Tween(&engine::Transform::localPosition, target, duration, std::move(curve), std::move(onComplete));
    _panFrame = engine::Time::frameCount();
}

void LocationController::ZoomLocation(engine::Vector2 target, float duration, std::optional<engine::AnimationCurve> curve,
                                      std::function<void()> onComplete) {
    _zoom = Tween(&engine::Transform::localScale, target, duration, std::move(curve), std::move(onComplete));
    _zoomFrame = engine::Time::frameCount();
}

} // namespace Talewind::Game
