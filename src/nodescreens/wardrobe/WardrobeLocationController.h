#pragma once
// A backdrop for the wardrobe: one location at a time, loaded by the asset name the configuration
// gives and made (active) under `pivot` on the render layer `layer`. Nothing in the game shows one
// yet; the scene carries it for the wardrobe. Its end unloads the location.
#include "app/assets/AddressableBundlesController.h"
#include "content/config/ConfigData.h"
#include "engine/Component.h"
#include "nodeplayer/Location.h"

#include <functional>
#include <memory>
#include <string>

namespace Talewind::Game {

class WardrobeLocationController : public engine::Component {
public:
    using ErrorCallback = std::function<void(const std::string&)>;

    std::shared_ptr<const Configs::ConfigData> config;
    engine::ObjectRef<AddressableBundlesController> bundle;
    engine::ObjectRef<engine::Transform> pivot;
    int layer = 0;
    /// The loaded location, or none.
    engine::ObjectRef<Locations::Location> currentObj;

    /// Makes the location of that key the loaded one (at once when it already is); onComplete with it.
    void Set(const Books::Book::Item& book, const Locations::Location::Item& locationItem,
             std::function<void(Locations::Location*)> onComplete, ErrorCallback onError);
    /// Releases and destroys the location.
    void Hide();

protected:
    void Awake() override;
    void OnDestroy() override;
    bool receivesUpdates() const override { return false; }
};

} // namespace Talewind::Game
