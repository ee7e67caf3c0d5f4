#include "nodeplayer/CutsceneController.h"

#include "content/preferences/PlayerPreferences.h"
#include "engine/GameObject.h"
#include "flow/GraphOwner.h"
#include "foundation/utilities/Assert.h"
#include "foundation/utilities/TalewindUtils.h"

#include <fmt/format.h>

#include <utility>

namespace Talewind::Game {

using Cutscenes::Cutscene;

void CutsceneController::Awake() {
    const std::string& name = gameObject()->name;
    ASSERT_IS_SET(name, config, bundle, pivot);
    ASSERT_IS_SCENE_OBJECT(name, bundle, pivot);
}

void CutsceneController::OnDestroy() { DestroyCurrentCutscene(); }

void CutsceneController::Set(const Books::Book::Item& bookItem, const Cutscene::Item& item,
                             std::function<void(Cutscene*)> onComplete, std::function<void()> onFinish,
                             ErrorCallback onError) {
    if (Cutscene* current = currentObj.Get(); current && current->item == item) {
        // Its clean-up is chained already: the new finish action runs in its place, once.
        _onFinish = std::move(onFinish);
        if (onComplete) onComplete(current);
        return;
    }
    std::string assetName;
    if (!config->TryGetBookCutsceneAsset(bookItem, item, assetName)) {
        if (onError) onError(fmt::format("Can't find asset name {0} {1}", bookItem.ToString(), item.ToString()));
        return;
    }
    engine::ObjectRef<CutsceneController> self(this);
    bundle.Get()->LoadAsset<engine::GameObject>(
        assetName,
        [self, bookItem, assetName, item, onComplete, onFinish = std::move(onFinish), onError](engine::GameObject* prefab) {
            if (CutsceneController* controller = self.Get()) {
                controller->OnLoaded(prefab, bookItem, assetName, item, onComplete, onFinish, onError);
            }
        },
        onError);
}

void CutsceneController::OnLoaded(engine::GameObject* prefab, const Books::Book::Item& bookItem,
                                  const std::string& assetName, const Cutscene::Item& item,
                                  const std::function<void(Cutscene*)>& onComplete, std::function<void()> onFinish,
                                  const ErrorCallback& onError) {
    AddressableBundlesController* assets = bundle.Get();
    if (Cutscene* previous = currentObj.Get()) {
        // The release goes by name: it would also drop the handle just loaded under the same one.
        if (previous->assetName != assetName) assets->ReleaseAsset(previous->assetName);
        engine::Object::Destroy(previous->gameObject());
        // A replaced cutscene never finishes.
        _onFinish = [] {};
    }
    currentObj = nullptr;
    engine::GameObject* instance = engine::Instantiate(prefab, pivot.Get());
    Cutscene* cutscene = instance ? instance->GetComponent<Cutscene>() : nullptr;
    if (!cutscene) {
        // No cutscene holds the key any more: the one shown before is gone.
        if (instance) engine::Object::Destroy(instance);
        assets->ReleaseAsset(assetName);
        if (onError) onError(fmt::format("Can't find {0} component in {1} [{2}]", "Cutscene", assetName, item.ToString()));
        return;
    }
    currentObj = cutscene;
    _onFinish = std::move(onFinish);
    engine::ObjectRef<Cutscene> placed(cutscene);
    if (onComplete) onComplete(cutscene);
    // The receiver may have asked for another cutscene meanwhile.
    if (!placed.Get() || currentObj.Get() != cutscene) return;
    AttachCleanUp(cutscene);
    auto* owner = instance->GetComponent<flow::GraphOwner>();
    if (owner) {
        owner->SetVariable<flow::Text>("BookId", bookItem.id);
        owner->SetVariable<int32_t>("ChapterIndex",
                                    PlayerPreferences::Books.Get().GetBookInfo(bookItem).currentChapterIndex);
    }
    instance->SetActive(true);
    Utilities::Utils::SetLayerRecursive(instance, layer);
    cutscene->item = item;
    cutscene->assetName = assetName;
    // Once the whole cutscene is awake: its graph's first nodes may show its bubbles at once.
    engine::ObjectRef<flow::GraphOwner> graph(owner);
    if (owner && !owner->isRunning() && placed.Get() && instance->activeInHierarchy()) graph->StartGraph();
}

void CutsceneController::AttachCleanUp(Cutscene* cutscene) {
    engine::ObjectRef<CutsceneController> self(this);
    cutscene->AddOnComplete([self, cutscene = engine::ObjectRef<Cutscene>(cutscene)] {
        CutsceneController* controller = self.Get();
        if (!controller || !cutscene.Get() || controller->currentObj.Get() != cutscene.Get()) return;
        controller->DestroyCurrentCutscene();
    });
}

void CutsceneController::DestroyCurrentCutscene() {
    if (Cutscene* current = currentObj.Get()) {
        if (AddressableBundlesController* assets = bundle.Get()) assets->ReleaseAsset(current->assetName);
        engine::Object::Destroy(current->gameObject());
    }
    currentObj = nullptr;
    // Once: a finish action that ran is not run again when the scene ends.
    std::function<void()> finish = std::exchange(_onFinish, [] {});
    if (finish) finish();
}

} // namespace Talewind::Game
