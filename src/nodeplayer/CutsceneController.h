#pragma once
// The cutscenes of the game scene: one at a time, an object template of the book loaded on demand by
// the asset name the configuration gives and placed under the pivot, played over the scene until it
// reports its end. Then the controller removes it, releases its asset and runs the finish action of
// the request that placed it.
//
// A request keeps its finish action only when it places a cutscene or asks for the one already shown;
// a request for the current cutscene completes in the call and its finish action replaces the earlier
// one. The clean-up is chained once to each placed cutscene, and a finish action runs at most once.
// A cutscene replaced by the load of another goes without running any finish action. Before a placed
// cutscene is activated, its graph owner gets "BookId" (the request's book) and "ChapterIndex" (that
// book's stored current chapter); once the whole copy is awake, its graph starts.
#include "app/assets/AddressableBundlesController.h"
#include "content/config/ConfigData.h"
#include "engine/Component.h"
#include "engine/Transform.h"
#include "nodeplayer/Cutscene.h"

#include <functional>
#include <memory>
#include <string>

namespace Talewind::Game {

class CutsceneController : public engine::Component {
public:
    using ErrorCallback = std::function<void(const std::string&)>;

    std::shared_ptr<const Configs::ConfigData> config;
    engine::ObjectRef<AddressableBundlesController> bundle;
    engine::ObjectRef<engine::Transform> pivot;
    /// Engine layer given to the placed cutscene and all its descendants.
    int layer = 0;
    /// The current cutscene.
    engine::ObjectRef<Cutscenes::Cutscene> currentObj;

    /// The content configuration; the cutscenes' text nodes read it here.
    const std::shared_ptr<const Configs::ConfigData>& Config() const { return config; }

    /// Shows the book's cutscene: onComplete with it once placed (in the call when it is the current
    /// one), onFinish after it completed and was removed; or onError with a message, and then neither.
    void Set(const Books::Book::Item& bookItem, const Cutscenes::Cutscene::Item& item,
             std::function<void(Cutscenes::Cutscene*)> onComplete, std::function<void()> onFinish, ErrorCallback onError);
    /// Removes the current cutscene (its asset released) and runs the pending finish action once.
    void DestroyCurrentCutscene();

protected:
    void Awake() override;
    void OnDestroy() override;
    bool receivesUpdates() const override { return false; }

private:
    void OnLoaded(engine::GameObject* prefab, const Books::Book::Item& bookItem, const std::string& assetName,
                  const Cutscenes::Cutscene::Item& item, const std::function<void(Cutscenes::Cutscene*)>& onComplete,
                  std::function<void()> onFinish, const ErrorCallback& onError);
    /// Chains the clean-up to the cutscene's completion; it acts only while that cutscene is current.
    void AttachCleanUp(Cutscenes::Cutscene* cutscene);

    std::function<void()> _onFinish = [] {};
};

} // namespace Talewind::Game
