/*
 * Plays sounds through a single held instance. Play either restarts the held sound or resolves an
 * asset name from the configuration, loads the template and swaps the instance in the load
 * callback. The held object's own item and assetName drive both the restart test and the later
 * release, so they are filled in as soon as an instance is accepted.
 */
#include "nodeplayer/SoundController.h"

#include "engine/GameObject.h"
#include "engine/Transform.h"
#include "foundation/utilities/Assert.h"

#include <fmt/format.h>

namespace Talewind::Game {

using Audios::Audio;

void SoundController::Awake() {
    const std::string& name = gameObject()->name;
    ASSERT_IS_SET(name, config, bundle, pivot);
    ASSERT_IS_SCENE_OBJECT(name, bundle, pivot);
}

void SoundController::OnDestroy() {
    // The asset name lives on the component, so it is read for the release before the object is
    // destroyed. The bundle controller may already be gone at teardown, hence its own check.
    if (Audio* current = currentObj.Get()) {
        if (AddressableBundlesController* assets = bundle.Get()) assets->ReleaseAsset(current->assetName);
        engine::Object::Destroy(current->gameObject());
    }
    currentObj = nullptr;
}

void SoundController::Play(const Books::Book::Item& bookItem, const Audio::Item& item,
                           std::function<void(Audio*)> onComplete, ErrorCallback onError) {
    if (Audio* current = currentObj.Get(); current && current->item == item) {
        if (onComplete) onComplete(current);
        current->Play();
        return;
    }
    std::string assetName;
    if (!config->TryGetBookSoundAsset(bookItem, item, assetName)) {
        if (onError) onError(fmt::format("Can't find asset name {0} {1}", bookItem.ToString(), item.ToString()));
        return;
    }
    // The load can finish after this component is destroyed, so the callback holds a reference it
    // can test instead of a bare this.
    engine::ObjectRef<SoundController> self(this);
    bundle.Get()->LoadAsset<engine::GameObject>(
        assetName,
        [self, assetName, item, onComplete, onError](engine::GameObject* prefab) {
            SoundController* controller = self.Get();
            if (!controller) return;
            AddressableBundlesController* assets = controller->bundle.Get();
            // Looked up when the load finishes, not when Play was called: with two loads under
            // way, the later to finish replaces the other's sound.
            if (Audio* previous = controller->currentObj.Get()) {
                if (previous->assetName != assetName) assets->ReleaseAsset(previous->assetName);
                engine::Object::Destroy(previous->gameObject());
                // Cleared before the new instance is checked, so a template without the component
                // leaves nothing held.
                controller->currentObj = nullptr;
            }
            engine::GameObject* instance = engine::Instantiate(prefab, controller->pivot.Get());
            Audio* audio = instance ? instance->GetComponent<Audio>() : nullptr;
            if (!audio) {
                if (instance) engine::Object::Destroy(instance);
                assets->ReleaseAsset(assetName);
                if (onError) onError(fmt::format("Can't find {0} component in {1} [{2}]", "Audio", assetName, item.ToString()));
                return;
            }
            instance->SetActive(true);
            audio->item = item;
            audio->assetName = assetName;
            controller->currentObj = audio;
            if (onComplete) onComplete(audio);
            audio->Play();
        },
        onError);
}

} // namespace Talewind::Game
