#pragma once
// How a controller holds its one loaded object (the location, the wardrobe's character and backdrop):
// the template loaded by asset name and instantiated under a pivot, the one held before destroyed and
// released.
#include "app/assets/AddressableBundlesController.h"
#include "engine/GameObject.h"
#include "engine/Transform.h"
#include "foundation/utilities/TalewindUtils.h"

#include <fmt/format.h>

#include <functional>
#include <string>

namespace Talewind::Game::PlacedObjects {

using ErrorCallback = std::function<void(const std::string&)>;

/// Destroys the held object; its asset is released unless it is `keptName` (a release goes by name
/// and would also drop a handle just loaded under it).
template <class T>
void Drop(engine::ObjectRef<T>& held, AddressableBundlesController& assets, const std::string& keptName) {
    if (T* previous = held.Get()) {
        if (previous->assetName != keptName) assets.ReleaseAsset(previous->assetName);
        engine::Object::Destroy(previous->gameObject());
    }
    held = nullptr;
}

/// Replaces the held object by an instance of `prefab` under `pivot` with its key, asset name and
/// layer. A template without T is destroyed and its asset released before onError gets
/// "Can't find {kind} component in {asset} [{key}]"; nothing is held then.
template <class T>
T* Place(engine::ObjectRef<T>& held, AddressableBundlesController& assets, engine::GameObject* prefab,
         engine::Transform* pivot, const std::string& assetName, const typename T::Item& item, const char* kind,
         int layer, bool active, const ErrorCallback& onError) {
    Drop(held, assets, assetName);
    engine::GameObject* instance = engine::Instantiate(prefab, pivot);
    T* placed = instance ? instance->GetComponent<T>() : nullptr;
    if (!placed) {
        if (instance) engine::Object::Destroy(instance);
        assets.ReleaseAsset(assetName);
        if (onError) onError(fmt::format("Can't find {0} component in {1} [{2}]", kind, assetName, item.ToString()));
        return nullptr;
    }
    instance->SetActive(active);
    Utilities::Utils::SetLayerRecursive(instance, layer);
    placed->item = item;
    placed->assetName = assetName;
    held = placed;
    return placed;
}

/// Loads the template `assetName` through the owner's `bundle` and places it (Place) as the owner's
/// `currentObj` under its `pivot` on its `layer`; onComplete with the new object.
template <class Owner, class T>
void LoadAndPlace(Owner* owner, const std::string& assetName, const typename T::Item& item, const char* kind,
                  bool active, std::function<void(T*)> onComplete, ErrorCallback onError) {
    engine::ObjectRef<Owner> self(owner);
    owner->bundle.Get()->template LoadAsset<engine::GameObject>(
        assetName,
        [self, assetName, item, kind, active, onComplete = std::move(onComplete), onError](engine::GameObject* prefab) {
            Owner* o = self.Get();
            if (!o) return;
            T* placed = Place(o->currentObj, *o->bundle.Get(), prefab, o->pivot.Get(), assetName, item, kind, o->layer,
                              active, onError);
            if (placed && onComplete) onComplete(placed);
        },
        onError);
}

/// Releases and destroys the held object.
template <class T>
void Unload(engine::ObjectRef<T>& held, AddressableBundlesController* assets) {
    if (T* current = held.Get()) {
        if (assets) assets->ReleaseAsset(current->assetName);
        engine::Object::Destroy(current->gameObject());
    }
    held = nullptr;
}

} // namespace Talewind::Game::PlacedObjects
