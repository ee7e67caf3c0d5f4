/*
 * Loads one location for the wardrobe and unloads it on Hide or when the controller ends. The
 * location is placed active, so there is no separate step to show it.
 */
#include "nodescreens/wardrobe/WardrobeLocationController.h"

#include "engine/Debug.h"
#include "engine/GameObject.h"
#include "foundation/utilities/Assert.h"
#include "nodeplayer/PlacedObjects.h"

#include <fmt/format.h>

namespace Talewind::Game {

using Locations::Location;

void WardrobeLocationController::Awake() {
    const std::string& name = gameObject()->name;
    ASSERT_IS_SET(name, config, bundle, pivot);
    ASSERT_IS_SCENE_OBJECT(name, bundle, pivot);
}

// Bypasses Hide, which would log an error if no location was loaded.
void WardrobeLocationController::OnDestroy() { PlacedObjects::Unload(currentObj, bundle.Get()); }

void WardrobeLocationController::Set(const Books::Book::Item& book, const Location::Item& locationItem,
                                     std::function<void(Location*)> onComplete, ErrorCallback onError) {
    // The same key completes before Set returns and loads nothing.
    if (Location* current = currentObj.Get(); current && current->item == locationItem) {
        if (onComplete) onComplete(current);
        return;
    }
    std::string assetName;
    // An unknown asset is reported before loading starts, so the present location stays.
    if (!config->TryGetBookLocationAsset(book, locationItem, assetName)) {
        if (onError) onError(fmt::format("Can't find assetName {0} {1}", book.ToString(), locationItem.ToString()));
        return;
    }
    PlacedObjects::LoadAndPlace<WardrobeLocationController, Location>(this, assetName, locationItem, "Location", true,
                                                                        std::move(onComplete), std::move(onError));
}

void WardrobeLocationController::Hide() {
    // Hiding twice logs an error and does nothing more.
    if (!currentObj.Get()) {
        engine::Debug::LogError("Location not loaded");
        return;
    }
    PlacedObjects::Unload(currentObj, bundle.Get());
}

} // namespace Talewind::Game
