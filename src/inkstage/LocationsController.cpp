/*
 * Swaps the background shown on the book stage and drives its pan, zoom and dark overlay.
 * ChangeLocation joins a load already under way for the same name or starts LoadLocation, which
 * fetches the template, lets ShowLocation replace the instance, and then takes over the asset
 * handle before it fires the signals. The pan methods turn their arguments into a local x for
 * StartPan and do nothing while no location is shown. Pans move the location itself while zooms
 * move and scale its anchor, so the two add up.
 */
#include "inkstage/LocationsController.h"

#include "app/GlobalSignals.h"
#include "foundation/utilities/TalewindUtils.h"
#include "ink/BookController.h"

#include "assets/Addressables.h"
#include "di/SignalBus.h"
#include "engine/Debug.h"
#include "engine/GameObject.h"
#include "tween/TransformTweens.h"
#include "tweenui/UiTweens.h"
#include "ui/SpriteRenderer.h"

namespace Quorvane::Talewind {

namespace {

using ::Talewind::Utilities::BackgroundCanvasSizeData;

// An empty handle is skipped, as on the first change, when there is no earlier location to let go.
void Release(assets::AsyncOperationHandle<>& handle) {
    if (handle.IsValid()) assets::Addressables::Release(handle);
}

} // namespace

// Has to run before the first ChangeLocation: LoadLocation uses both pointers without a null
// check, and neither object is owned here.
void LocationsController::Setup(di::SignalBus& bus, CommandFactory::Contract& factory) {
    signalBus = &bus;
    commandFactory = &factory;
}

void LocationsController::LogNamed(const std::string& text) const {
    engine::Debug::LogError("[" + gameObject()->name + "] : " + text);
}

std::string LocationsController::CurrentLocationName() const {
    const LocationInfoComponent* location = currentLocation.Get();
    return location ? location->gameObject()->name : std::string();
}

engine::Task<void> LocationsController::ChangeLocation(std::string newLocationName) {
    // Testing currentLocation first keeps an empty name from matching the "" that
    // CurrentLocationName gives when nothing is shown.
    if (currentLocation && CurrentLocationName() == newLocationName) co_return;
    auto running = _loading.find(newLocationName);
    if (running != _loading.end()) {
        // A copy of the task, because the first caller erases the map entry once the load ends,
        // perhaps while this one still waits.
        engine::Task<void> shared = running->second;
        co_await shared;
        co_return;
    }
    engine::Task<void> load = LoadLocation(newLocationName);
    _loading.emplace(newLocationName, load);
    co_await load;
    // LoadLocation logs standard exceptions instead of passing them on, so a failed load is erased
    // here too and the name can be requested again.
    _loading.erase(newLocationName);
}

engine::Task<void> LocationsController::LoadLocation(std::string newLocationName) {
    assets::AsyncOperationHandle<engine::GameObject*> handle;
    try {
        handle = assets::Addressables::LoadAssetAsync<engine::GameObject>(newLocationName);
        co_await handle;
        engine::GameObject* prefab = handle.Result();
        // A failed load still holds a handle, so each early exit releases it; the shown location
        // stays as it was.
        if (!prefab || handle.Status() != assets::AsyncOperationStatus::Succeeded) {
            LogNamed("unable to load " + newLocationName);
            Release(handle);
            co_return;
        }
        if (!prefab->GetComponent<LocationInfoComponent>()) {
            LogNamed(newLocationName + " is not marked as location by LocationInfoComponent");
            Release(handle);
            co_return;
        }
        // The old instance is destroyed in here before its asset handle is released below.
        ShowLocation(*prefab, newLocationName);
        // When both handles are equal, releasing the old one would also drop the asset just shown.
        if (!(currentLocationHandle == handle)) Release(currentLocationHandle);
        currentLocationHandle = handle;
        // Ownership has moved to currentLocationHandle; the emptied local gives the catch block
        // nothing to release if a signal handler throws.
        handle = {};
        signalBus->Fire(BookController::AddCommandSignal{
            commandFactory->Create(CommandFactory::CommandCreateInput("LocalSave"))});
        signalBus->Fire(LocationChangedSignal{});
        CompletePan();
        // Undoes the offset and scale left by an earlier ZoomIn, so the new location starts
        // unzoomed.
        if (engine::Transform* a = anchor.Get()) {
            a->localPosition = {0, 0, 0};
            a->localScale = {1, 1, 1};
        }
    } catch (const std::exception& e) {
        engine::Debug::LogError(e.what());
        // A template that did not become the current one has no other holder.
        if (!(handle == currentLocationHandle)) Release(handle);
    }
}

void LocationsController::ShowLocation(engine::GameObject& prefab, const std::string& newLocationName) {
    if (LocationInfoComponent* old = currentLocation.Get()) engine::Object::Destroy(old->gameObject());
    engine::DeferActivation named; // the instance wakes under its own name, under the anchor
    engine::GameObject* instance = engine::Instantiate(&prefab, transform(), false);
    instance->name = newLocationName;
    // Keeping the local values rather than the world ones places the instance relative to the
    // anchor as its template lays it out. Without an anchor it stays under this component.
    if (engine::Transform* a = anchor.Get()) instance->transform()->SetParent(a, false);
    instance->SetActive(true);
    currentLocation = instance->GetComponent<LocationInfoComponent>();
}

void LocationsController::CompletePan() {
    if (moveTween.IsActive()) moveTween.Complete();
}

// Needs a shown location, which both percent pans check first. The range may sit on the location's
// root or on a child, inactive ones included.
bool LocationsController::PercentToLocalX(float percent, float& x) const {
    engine::GameObject* location = currentLocation->gameObject();
    const auto* size = location->GetComponent<BackgroundCanvasSizeData>();
    if (!size) size = location->GetComponentInChildren<BackgroundCanvasSizeData>(true);
    if (!size) {
        engine::Debug::LogWarning("[" + gameObject()->name + "] : " + location->name +
                                  " has no BackgroundCanvasSizeData and cannot pan by percent");
        return false;
    }
    // With maxX 500 and minX -500, percent 25 gives 500 + (-1000 / 100) * 25 = 250, and percent
    // 100 gives -500.
    x = size->maxX + (size->minX - size->maxX) / 100.0f * percent;
    return true;
}

void LocationsController::StartPan(float targetX, float time) {
    moveTween = tween::DOLocalMoveX(currentLocation->transform(), targetX, time).SetEase(tween::Ease::Linear);
}

void LocationsController::BackgroundPan(float to, float time) {
    if (!currentLocation) return;
    CompletePan();
    float x = 0;
    if (PercentToLocalX(to, x)) StartPan(x, time);
}

void LocationsController::BackgroundPan(float from, float to, float time) {
    if (!currentLocation) return;
    CompletePan();
    float start = 0, end = 0;
    // Both ends are resolved before the location moves, so one without a pan range does not jump.
    if (!PercentToLocalX(from, start) || !PercentToLocalX(to, end)) return;
    currentLocation->transform()->localPosition.x = start;
    StartPan(end, time);
}

void LocationsController::BackgroundPanAbs(float to, float time) {
    if (!currentLocation) return;
    CompletePan();
    // A pan to 300 ends at local x -300: the background slides left as the view goes right.
    StartPan(-to, time);
}

void LocationsController::BackgroundPanAbs(float from, float to, float time) {
    if (!currentLocation) return;
    CompletePan();
    currentLocation->transform()->localPosition.x = -from;
    StartPan(-to, time);
}

void LocationsController::ZoomIn(float to, float time, float anchorX, float anchorY) {
    engine::Transform* a = anchor.Get();
    if (!currentLocation || !a) return;
    if (zoomTween.IsActive()) zoomTween.Complete();
    tween::DOLocalMove(a, {anchorX, anchorY, 0}, time).SetEase(tween::Ease::Linear);
    engine::Transform* location = currentLocation->transform();
    // Keeps the world placement, so a location that hung elsewhere does not jump when the anchor
    // takes it over.
    if (location->parent() != a) location->SetParent(a, true);
    // Only x and y are scaled; z keeps the anchor's current value.
    zoomTween = tween::DOScale(a, engine::Vector3{to, to, a->localScale.z}, time).SetEase(tween::Ease::Linear);
}

void LocationsController::BackgroundDark(float to, float time) {
    ui::SpriteRenderer* overlay = dark.Get();
    if (!overlay) return;
    if (colorTween.IsActive()) colorTween.Complete();
    colorTween = tween::DOFade(overlay, to, time).SetEase(tween::Ease::Linear);
    overlay->transform()->SetAsLastSibling();
}

void LocationsController::OnDisable() {
    try {
        Release(currentLocationHandle);
    } catch (const std::exception& e) {
        engine::Debug::LogError(e.what());
        return;
    }
    // Stops the pan, the zoom's scaling and the fade from writing to the stage after the component
    // is disabled.
    moveTween.Kill();
    zoomTween.Kill();
    colorTween.Kill();
}

void LocationsController::InjectDependencies(di::DiContainer& container) { container.Inject(this); }

} // namespace Quorvane::Talewind
