/*
 * Loads, shows, dresses and unloads the single character that the wardrobe displays. Set must have
 * completed before Show, Reskin or Hide, since all three work on currentObj. Show activates and
 * turns the character and then goes through Reskin, which can also be called alone to change the
 * outfit without touching side or activity. After Hide, the next visit has to start with Set
 * again.
 */
#include "nodescreens/wardrobe/WardrobeCharacterController.h"

#include "engine/Debug.h"
#include "engine/GameObject.h"
#include "engine/Transform.h"
#include "foundation/utilities/Assert.h"
#include "nodeplayer/PlacedObjects.h"

#include <cmath>
#include <fmt/format.h>

namespace Talewind::Game {

using Characters::Character;

void WardrobeCharacterController::Awake() {
    const std::string& name = gameObject()->name;
    // config is only checked for being set: it is shared data, not an object of the scene like the
    // other three.
    ASSERT_IS_SET(name, config, bundle, player, pivot);
    ASSERT_IS_SCENE_OBJECT(name, bundle, player, pivot);
}

// Goes to Unload directly rather than through Hide, which would log an error when no character is
// loaded.
void WardrobeCharacterController::OnDestroy() { PlacedObjects::Unload(currentObj, bundle.Get()); }

void WardrobeCharacterController::Set(const Books::Book::Item& book, const Character::Item& characterItem,
                                      std::function<void(Character*)> onComplete, ErrorCallback onError) {
    // With the same character already loaded, onComplete runs before Set returns, so callers must
    // have their own state ready before calling. The character is handed over as it stands,
    // neither hidden nor reskinned.
    if (Character* current = currentObj.Get(); current && current->item == characterItem) {
        if (onComplete) onComplete(current);
        return;
    }
    std::string assetName;
    // A failed lookup returns before anything is loaded or replaced, so the present character
    // stays.
    if (!config->TryGetBookCharacterAsset(book, characterItem, assetName)) {
        if (onError) onError(fmt::format("Can't find asset name {0} {1}", book.ToString(), characterItem.ToString()));
        return;
    }
    // The new character waits inactive for Show.
    PlacedObjects::LoadAndPlace<WardrobeCharacterController, Character>(this, assetName, characterItem, "Character",
                                                                          false, std::move(onComplete), std::move(onError));
}

void WardrobeCharacterController::Show(CharacterSide side, const Characters::CharacterAppearance::Item& appearance,
                                       const Characters::CharacterVariant::Item& variant,
                                       const Characters::CharacterRace::Item& race, const std::string& emotion,
                                       const std::vector<Characters::CharacterDress::Item>& dresses,
                                       std::function<void()> onComplete, ErrorCallback onError) {
    Character* character = currentObj.Get();
    if (!character) {
        engine::Debug::LogError("Character not loaded");
        return;
    }
    character->gameObject()->SetActive(true);
    // A reference, so the assignments below change the transform itself.
    engine::Vector3& scale = character->transform()->localScale;
    if (side == CharacterSide::Left) {
        // Taking the absolute value first makes the turn repeatable: a width of 0.8 becomes -0.8
        // for Right however often it is asked, and 0.8 again for Left. Plain negation would flip
        // the character at each call.
        scale.x = std::fabs(scale.x);
    } else if (side == CharacterSide::Right) {
        scale.x = -std::fabs(scale.x);
    } else {
        // Another side only logs; the character keeps the facing it had and is still reskinned.
        engine::Debug::LogWarning(fmt::format("{0} not implemented", CharacterSideName(side)));
    }
    Reskin(appearance, variant, race, emotion, dresses, std::move(onComplete), std::move(onError));
}

void WardrobeCharacterController::Reskin(const Characters::CharacterAppearance::Item& appearance,
                                         const Characters::CharacterVariant::Item& variant,
                                         const Characters::CharacterRace::Item& race, const std::string& emotion,
                                         const std::vector<Characters::CharacterDress::Item>& dresses,
                                         std::function<void()> onComplete, ErrorCallback onError) {
    Character* character = currentObj.Get();
    if (!character) {
        // Unlike Show, this reports a missing character to the caller, who may be waiting for one
        // of the two callbacks.
        if (onError) onError("Character not loaded");
        return;
    }
    character->Set(appearance, variant, race, emotion, dresses, std::move(onComplete), std::move(onError));
}

void WardrobeCharacterController::Hide() {
    Character* character = currentObj.Get();
    if (!character) {
        engine::Debug::LogError("Character not loaded");
        return;
    }
    // Deactivated while the reference still leads to it; Unload is given currentObj next.
    character->gameObject()->SetActive(false);
    PlacedObjects::Unload(currentObj, bundle.Get());
}

} // namespace Talewind::Game
