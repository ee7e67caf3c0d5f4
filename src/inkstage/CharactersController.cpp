/*
 * Loads characters by name through Addressables and keeps each one's instance together with its
 * template handle in _characters. GetCharacterByName is the common way in: it searches that list,
 * has LoadOnce start a load or join one under way, then searches again. Choosing the speaker,
 * choosing the hero and drawing silhouettes all build on it. A side held in needDirection waits
 * until TryChangeSide writes it to the speaker's tag and to the profile, from which
 * InstantiateCharacter restores it when the character is next loaded. The profile, library and
 * outfit steps have no effect until Setup has supplied their pointers.
 */
#include "inkstage/CharactersController.h"
#include "inkstage/OutfitParts.h"

#include "ink/BookProfileData.h"
#include "ink/library/LibBookHelper.h"
#include "ink/library/LibraryManager.h"
#include "inkstage/CharacterStateController.h"
#include "inkstage/DressingRoomController.h"
#include "inkstage/SpineCharacterSetup.h"
#include "inkstage/WingsController.h"

#include "assets/Addressables.h"
#include "engine/Debug.h"
#include "engine/GameObject.h"
#include "skeleton/SkeletonAnimatorRenderer.h"

#include <fmt/format.h>

#include <algorithm>

namespace Quorvane::Talewind {

namespace {

void LogNotFound(const std::string& charName) {
    engine::Debug::LogError(fmt::format("[CharacterController] Not found character {0}", charName));
}

/// Appends the skins that the item's parts list for `character`, in part order.
template <class Parts>
void AddPartSkins(const Parts& parts, const std::string& character, std::vector<std::string>& out) {
    for (const SpritePart& part : parts) {
        if (const auto* skins = part.GetSkinsForCharacter(character)) out.insert(out.end(), skins->begin(), skins->end());
    }
}

} // namespace

CharactersController::CharactersController() : silhoutteShader(ui::Shader::Find("Custom/Silhouette")) {}

// Only the shader is copied. Loaded instances, handles and running loads stay with the source, so
// a copy never releases a handle it did not obtain, and it needs its own Setup call.
CharactersController::CharactersController(const CharactersController& other)
    : engine::Component(other), silhoutteShader(other.silhoutteShader) {}

// Keeps pointers, not copies: the profile, book and library manager must outlive their use here.
void CharactersController::Setup(BookProfileData& bookProfile, DressingRoomController* dressingRoomController,
                                 LibBook& libBook, LibraryManager& libraryManager) {
    _bookProfile = &bookProfile;
    _dressingRoomController = dressingRoomController;
    _libBook = &libBook;
    _libraryManager = &libraryManager;
}

// Matches on the instance's object name, which InstantiateCharacter sets to the requested name;
// renaming an instance would hide it from every lookup. An entry whose reference yields null is
// passed over, so its name counts as not loaded.
const CharactersController::LoadedCharacter* CharactersController::Find(const std::string& charName) const {
    for (const LoadedCharacter& c : _characters) {
        if (const engine::GameObject* go = c.instance.Get(); go && go->name == charName) return &c;
    }
    return nullptr;
}

engine::GameObject* CharactersController::FindLoaded(const std::string& charName) const {
    const LoadedCharacter* c = Find(charName);
    return c ? c->instance.Get() : nullptr;
}

// The name is taken by value because the coroutine still needs it after suspending, when a
// caller's string may be gone. If the character cannot be had, the coroutine ends before
// TryChangeSide, so a waiting side stays waiting.
engine::Task<void> CharactersController::SetCurrentCharacterByName(std::string newCharacterName) {
    if (CurrentCharacterName != newCharacterName) {
        engine::GameObject* character = co_await GetCharacterByName(newCharacterName);
        currentCharacterSpine = character;
        if (!character) {
            LogNotFound(newCharacterName);
            co_return;
        }
        // Must precede SetEquipment, which looks up the skins under CurrentCharacterName.
        CurrentCharacterName = newCharacterName;
        if (auto* states = character->GetComponent<CharacterStateController>()) {
            // A null result is passed on as well, which clears an earlier library character;
            // GetCharacterByName, by contrast, calls Init only when it finds one.
            states->Init(_libBook ? LibBookHelper::GetCharacterBySpineName(*_libBook, newCharacterName) : nullptr);
        }
        auto* setup = character->GetComponent<SpineCharacterSetup>();
        // The hero's own component is left out, so a change of speaker does not redress the hero
        // here.
        if (setup && setup != MainCharacter.Get()) SetEquipment(setup);
    }
    // Runs even when the speaker is unchanged, so SetRight followed by a request for the same name
    // still moves that speaker.
    TryChangeSide();
}

CharactersController::CharacterDirection CharactersController::GetCurrentCharacterPos() const {
    const engine::GameObject* current = currentCharacterSpine.Get();
    if (!current || current->CompareTag(LEFT_ACTOR_TAG)) return CharacterDirection::LEFT;
    return CharacterDirection::RIGHT;
}

void CharactersController::SetCharacterSide(const std::string& characterName, CharacterDirection direction) {
    engine::GameObject* character = FindLoaded(characterName);
    if (!character) return;
    if (direction == CharacterDirection::RIGHT) character->tag = RIGHT_ACTOR_TAG;
    if (direction == CharacterDirection::LEFT) character->tag = LEFT_ACTOR_TAG;
}

// Without a speaker the request is kept for a later call. With speaker "Anna" and a waiting LEFT,
// her tag becomes LEFT_ACTOR_TAG, charactersPos["Anna"] becomes LEFT and the request returns to
// NONE, so the next speaker does not inherit it.
void CharactersController::TryChangeSide() {
    engine::GameObject* current = currentCharacterSpine.Get();
    if (!current) return;
    if (needDirection != CharacterDirection::NONE) {
        current->tag = needDirection == CharacterDirection::LEFT ? LEFT_ACTOR_TAG : RIGHT_ACTOR_TAG;
        if (_bookProfile) _bookProfile->charactersPos[current->name] = needDirection;
    }
    needDirection = CharacterDirection::NONE;
}

engine::Task<void> CharactersController::SetMainCharacter(std::string charName) {
    engine::GameObject* character = co_await GetCharacterByName(charName);
    if (!character) {
        LogNotFound(charName);
        co_return;
    }
    // A character without the component leaves the earlier MainCharacter in place.
    if (auto* setup = character->GetComponentInChildren<SpineCharacterSetup>(true)) MainCharacter = setup;
}

void CharactersController::SetSilhoutte(std::string character, bool state) {
    // The values are passed as parameters, not captured: the coroutine frame keeps its own copy of
    // the name, while captures would vanish with the temporary lambda at the end of this
    // statement, before a suspended load resumes.
    [](CharactersController& self, std::string name, bool on) -> engine::Task<void> {
        engine::GameObject* instance = co_await self.GetCharacterByName(name);
        auto* renderer = instance ? instance->GetComponent<skeleton::SkeletonAnimatorRenderer>() : nullptr;
        if (!renderer) co_return;
        if (on) {
            ChangeShader(*renderer, self.silhoutteShader, kSilhouetteColor);
        } else {
            // Emptying the map removes all overrides, and lets the next ChangeShader start again
            // from the atlas materials.
            renderer->rig.customMaterialOverride.clear();
        }
    }(*this, std::move(character), state);
}

void CharactersController::ChangeShader(skeleton::SkeletonAnimatorRenderer& renderer, const ui::ShaderPtr& shader,
                                        engine::Color color) {
    auto& overrides = renderer.rig.customMaterialOverride;
    std::vector<ui::MaterialPtr> sources;
    // The keys are the original materials, the values what is drawn in their place. When the map
    // is already filled, its keys serve as sources, so a second call copies the originals again
    // and not the earlier silhouettes. When it is empty, the atlas supplies the keys: two atlas
    // materials give two entries.
    if (!overrides.empty()) {
        for (const auto& entry : overrides) sources.push_back(entry.first);
    } else if (renderer.rig.skeletonDataAsset) {
        for (const ui::MaterialPtr& material : renderer.rig.skeletonDataAsset->AtlasMaterials()) {
            if (!material) continue;
            overrides[material] = material;
            sources.push_back(material);
        }
    }
    for (const ui::MaterialPtr& source : sources) {
        // The copy takes every property of its source; then the fill and the source's alpha mode.
        auto silhouette = std::make_shared<ui::Material>(*source);
        silhouette->shader = shader;
        overrides[source] = silhouette;
        // Read from the source and written to the copy after the shader change; the cast drops any
        // fraction, so 1.0 stays 1.
        int straightAlpha = static_cast<int>(source->GetFloat("_StraightAlphaInput"));
        silhouette->SetColor("_FillColor", color);
        silhouette->SetFloat("_FillPhase", 1);
        silhouette->SetFloat("_StraightAlphaInput", static_cast<float>(straightAlpha));
    }
}

void CharactersController::BackCharacter(engine::GameObject* character) {
    if (character) character->transform()->SetParent(transform(), false);
}

void CharactersController::ReleaseCharacter(const std::string& charName) {
    auto it = std::find_if(_characters.begin(), _characters.end(), [&](const LoadedCharacter& c) {
        const engine::GameObject* go = c.instance.Get();
        return go && go->name == charName;
    });
    if (it == _characters.end()) return;
    // Nothing keeps pointing at the released speaker; asking for it again loads it again.
    if (it->instance.Get() == currentCharacterSpine.Get()) {
        currentCharacterSpine = nullptr;
        CurrentCharacterName.reset();
    }
    // The entry is moved out before the erase, which would otherwise destroy the handle still
    // needed below. The instance is destroyed first and its template released after it.
    LoadedCharacter released = std::move(*it);
    _characters.erase(it);
    engine::Object::Destroy(released.instance.Get());
    ReleaseHandle(released.handle);
}

void CharactersController::ReleaseHandle(assets::AsyncOperationHandle<engine::GameObject*>& handle) {
    // A failing release is logged and not passed on, so the caller's remaining cleanup still runs.
    try {
        if (handle.IsValid()) assets::Addressables::Release(handle);
    } catch (const std::exception& e) {
        engine::Debug::LogError(e.what());
    }
}

engine::Task<engine::GameObject*> CharactersController::GetCharacterByName(std::string charName) {
    if (!Find(charName)) co_await LoadOnce(charName);
    // Searched again because the load returns no result: a missing entry is how failure shows. A
    // pointer from before the wait could also dangle, as _characters may have grown or shrunk
    // meanwhile.
    const LoadedCharacter* entry = Find(charName);
    if (!entry) {
        LogNotFound(charName);
        co_return nullptr;
    }
    engine::GameObject* instance = entry->instance.Get();
    if (auto* states = instance->GetComponent<CharacterStateController>(); states && _libBook) {
        if (const LibCharacter* character = LibBookHelper::GetCharacterBySpineName(*_libBook, charName)) {
            states->Init(character);
        }
    }
    co_return instance;
}

// If two callers ask for "Anna" before she is loaded, the first stores its task in _loading and
// the second awaits that task; InstantiateCharacter runs once and both then find the same entry.
engine::Task<void> CharactersController::LoadOnce(std::string charName) {
    auto running = _loading.find(charName);
    if (running != _loading.end()) {
        engine::Task<void> shared = running->second;
        co_await shared;
        co_return;
    }
    engine::Task<void> load = InstantiateCharacter(charName);
    _loading.emplace(charName, load);
    co_await load;
    // Removed after success and failure alike, so a name that failed can be tried again.
    _loading.erase(charName);
}

engine::Task<void> CharactersController::InstantiateCharacter(std::string charName) {
    auto handle = assets::Addressables::LoadAssetAsync<engine::GameObject>(charName);
    // Listed until the wait ends, so that OnDestroy can release a load still under way. Afterwards
    // the handle belongs to the _characters entry, or is released on the failure path.
    _pendingLoads.push_back(handle);
    try {
        co_await handle;
        std::erase(_pendingLoads, handle);
        engine::GameObject* prefab = handle.Result();
        if (!prefab || handle.Status() != assets::AsyncOperationStatus::Succeeded) {
            engine::Debug::LogError("[" + gameObject()->name + "] : unable to load " + charName);
            ReleaseHandle(handle);
            co_return;
        }
        engine::GameObject* instance = nullptr;
        {
            engine::DeferActivation named; // the instance wakes under its own name
            instance = engine::Instantiate(prefab, transform(), false);
            instance->name = charName;
            instance->SetActive(true);
        }
        // Has to come before SetCharacterSide, which finds the character through this list.
        _characters.push_back({instance, handle});
        if (_bookProfile) {
            auto side = _bookProfile->charactersPos.find(charName);
            if (side != _bookProfile->charactersPos.end()) SetCharacterSide(charName, side->second);
        }
        if (auto* wardrobe = instance->GetComponent<WardrobeCharacterInfoComponent>(); wardrobe && _dressingRoomController) {
            _dressingRoomController->SetPrefab(wardrobe);
        }
        if (auto* wings = instance->GetComponentInChildren<WingsController>(true); wings && _bookProfile) {
            wings->Setup(*_bookProfile);
        }
    } catch (const std::exception& e) {
        engine::Debug::LogError(e.what());
    }
}

// Collects the skins of the worn parts for the current speaker's name, whichever component is
// passed in. Does nothing without a component, profile, equipment, library manager or wardrobe; an
// outfit that yields no skins still reaches ProcessSkinBySpriteParts as an empty list.
void CharactersController::SetEquipment(SpineCharacterSetup* setup) {
    if (!setup || !_bookProfile || !_bookProfile->equipment || !_libraryManager) return;
    const LibChar* wardrobe = OutfitParts::WardrobeOf(*_libraryManager, _bookProfile->bookID);
    if (!wardrobe) return;
    const std::string character = CurrentCharacterName.value_or("");
    std::vector<std::string> skins;
    OutfitParts::ForEach(*_bookProfile->equipment, *wardrobe,
                         [&](const std::vector<SpritePart>& parts) { AddPartSkins(parts, character, skins); });
    setup->ProcessSkinBySpriteParts(skins);
}

void CharactersController::OnDestroy() {
    // Loads cut short by the scene's end give their handles back too.
    for (auto& pending : _pendingLoads) {
        if (pending.IsValid()) assets::Addressables::Release(pending);
    }
    _pendingLoads.clear();
    for (LoadedCharacter& c : _characters) {
        // An instance may already be marked for destruction, so it is not destroyed twice; its
        // handle is released either way.
        if (engine::GameObject* go = c.instance.Get(); go && !go->isPendingDestroy()) engine::Object::Destroy(go);
        ReleaseHandle(c.handle);
    }
    _characters.clear();
}

void CharactersController::InjectDependencies(di::DiContainer& container) { container.Inject(this); }

} // namespace Quorvane::Talewind
