/*
 * Changes the look of a character made of parts: it shows the objects of one variant and race,
 * loads and instantiates the dresses worn, gives the renderers materials with the view's shader,
 * and removes dresses no longer worn. Each reskin is a shared `Pass` that counts its outstanding
 * loads, and the last one to settle finishes it. Loads can answer late or in any order, so
 * instances carry the serial of their reskin to decide which one stays. An asset is released by
 * address once no instance carries it and no load of it is under way.
 */
#include "nodeplayer/characters/GameCharacter.h"

#include "engine/GameObject.h"
#include "engine/Transform.h"
#include "foundation/utilities/Assert.h"
#include "foundation/utilities/TalewindUtils.h"
#include "nodeplayer/characters/KeyTables.h"
#include "ui/Renderer.h"

#include <algorithm>
#include <fmt/format.h>

namespace Talewind::Game::Characters {

/// One reskin's state, shared by its loads.
struct GameCharacter::Pass {
    // Grows with each reskin; a higher number means a later request.
    uint64_t serial = 0;
    CharacterVariant::Item variant;
    // A copy, so finishing does not depend on the table entry still being there when the last load
    // answers.
    RaceView raceView;
    engine::ObjectRef<engine::Transform> rootBone;
    std::function<void()> onComplete;
    ErrorCallback onError;
    // Loads not yet answered, plus the one count held by Reskin itself while it runs.
    int pending = 0;
    bool finished = false;
};

// Beyond the bundle checks, this refuses the first empty prefab address, so that a gap in the
// tables shows at start and not at the first reskin that wears the dress. A dress with an empty
// prefab list passes.
void GameCharacter::Awake() {
    const std::string& name = gameObject()->name;
    ASSERT_IS_SET(name, bundle);
    ASSERT_IS_SCENE_OBJECT(name, bundle);
    for (auto& [variant, variantBundle] : variantBundles) {
        for (auto& [dress, item] : variantBundle.bundleItems) {
            for (const std::string& prefab : item.prefabs) {
                if (prefab.empty()) {
                    throw Nimbrel::Utilities::UnassignedReferenceException(
                        fmt::format("{0}: prefab of {1} {2} not set", name, variant.ToString(), dress.ToString()));
                }
            }
        }
    }
}

void GameCharacter::Reskin(const CharacterAppearance::Item& appearanceItem, const CharacterVariant::Item& variantItem,
                           const CharacterRace::Item& raceItem, std::function<void()> onComplete, ErrorCallback onError) {
    const std::string& name = gameObject()->name;
    // Both lookups are made before anything changes. If either fails, the character keeps its
    // present look, `onError` has the reason and `onComplete` is not called.
    RaceView* raceView = FindRaceView(appearanceViews, name, appearanceItem, variantItem, raceItem, onError);
    if (!raceView) return;
    auto [hull, raceHull] = FindRaceHull(variantHulls, name, variantItem, raceItem, "{0}: Hulls {1} not found",
                                         "{0}: Hulls {1} {2} not found", onError);
    if (!hull) return;

    for (auto& [key, other] : variantHulls) {
        if (&other != hull && other.variant.Get()) other.variant.Get()->SetActive(false);
    }
    if (engine::GameObject* shown = hull->variant.Get()) shown->SetActive(true);
    // Race objects are switched off across all variants, not just the chosen one, so a variant
    // shown later does not bring back a race left on earlier.
    for (auto& [key, other] : variantHulls) {
        for (auto& [race, otherRace] : other.raceHulls) {
            if (&otherRace != raceHull && otherRace.race.Get()) otherRace.race.Get()->gameObject()->SetActive(false);
        }
    }
    if (engine::Transform* race = raceHull->race.Get()) race->gameObject()->SetActive(true);

    auto pass = std::make_shared<Pass>();
    pass->serial = ++_reskins;
    pass->variant = variantItem;
    pass->raceView = *raceView;
    pass->rootBone = raceHull->rootBone;
    pass->onComplete = std::move(onComplete);
    pass->onError = std::move(onError);
    // The loop holds one count of its own, so that a load answering within the call cannot finish
    // the reskin before every dress has been handled.
    pass->pending = 1;

    // A copy, because callbacks run inside this loop and could change what is worn.
    const std::vector<CharacterDress::Item> worn = CurrentItems();
    for (const CharacterDress::Item& dress : worn) {
        // Looked up inside the loop, so a character wearing nothing needs no bundle for the
        // variant. A missing bundle or dress ends the loop, yet the pass still settles and
        // completes.
        auto variantBundle = variantBundles.find(variantItem);
        if (variantBundle == variantBundles.end()) {
            if (pass->onError) pass->onError(fmt::format("{0}: Dresses {1} not found", name, variantItem.ToString()));
            break;
        }
        auto item = variantBundle->second.bundleItems.find(dress);
        if (item == variantBundle->second.bundleItems.end()) {
            if (pass->onError) {
                pass->onError(fmt::format("{0}: Dresses {1} {2} not found", name, variantItem.ToString(), dress.ToString()));
            }
            break;
        }
        std::vector<Instance>& list = _instancedItems[variantItem];
        // Entries whose dress is gone are dropped first, since the loop below uses `made` without
        // a null check.
        std::erase_if(list, [](const Instance& i) { return !i.dress.Get(); });
        bool present = false;
        for (const Instance& instance : list) {
            CharacterDress* made = instance.dress.Get();
            if (!(made->item == dress)) continue;
            present = true;
            made->gameObject()->SetActive(true);
            // Joined again even though it exists, because the new race may have a different root
            // bone.
            Join(*made, pass->rootBone.Get());
        }
        if (present) continue;
        const std::vector<std::string> prefabs = item->second.prefabs;
        // Counted before the first load starts. With two prefabs, pending goes from 1 to 3; if
        // both answer at once it falls to 1, and the Settle after the loop brings it to 0 and
        // finishes.
        pass->pending += static_cast<int>(prefabs.size());
        for (const std::string& address : prefabs) LoadDress(pass, dress, address);
    }
    Settle(pass);
}

void GameCharacter::LoadDress(const std::shared_ptr<Pass>& pass, const CharacterDress::Item& dress, const std::string& address) {
    AddressableBundlesController* loader = bundle.Get();
    if (!loader) {
        if (pass->onError) pass->onError(gameObject()->name + ": bundle not set");
        // Counts as an answer, so a missing loader cannot leave the pass waiting forever.
        Settle(pass);
        return;
    }
    // While the address is listed here, ReleaseUnused leaves its asset alone.
    _loading.insert(address);
    // The answer may come after the character is gone; the callbacks then find no character and do
    // nothing.
    engine::ObjectRef<GameCharacter> self(this);
    // Answered once: a completion that fails after it began is not reported a second time.
    auto answered = std::make_shared<bool>(false);
    loader->LoadAsset<engine::GameObject>(
        address,
        [self, pass, dress, address, answered](engine::GameObject* prefab) {
            if (*answered) return;
            *answered = true;
            if (GameCharacter* character = self.Get()) character->Arrived(pass, dress, address, prefab);
        },
        [self, pass, address, answered](const std::string& error) {
            if (*answered) return;
            *answered = true;
            GameCharacter* character = self.Get();
            if (!character) return;
            // Removed before ReleaseUnused is called below, which would otherwise take the address
            // for one still loading.
            if (auto it = character->_loading.find(address); it != character->_loading.end()) character->_loading.erase(it);
            if (pass->onError) pass->onError(error);
            character->ReleaseUnused({address});
            character->Settle(pass);
        });
}

void GameCharacter::Arrived(const std::shared_ptr<Pass>& pass, const CharacterDress::Item& dress, const std::string& address,
                            engine::GameObject* prefab) {
    if (auto it = _loading.find(address); it != _loading.end()) _loading.erase(it);
    std::vector<Instance>& list = _instancedItems[pass->variant];
    std::set<std::string> replaced;
    // A later reskin has shown this dress already: this answer comes too late to be worn.
    const bool superseded = std::any_of(list.begin(), list.end(), [&](const Instance& i) {
        // Strictly greater, so prefabs of the same pass do not shut each other out. An answer of
        // reskin 3 is dropped if reskin 4 has already made this dress.
        return i.dress.Get() && i.dress.Get()->item == dress && i.reskin > pass->serial;
    });
    if (superseded) {
        ReleaseUnused({address});
        Settle(pass);
        return;
    }
    for (auto it = list.begin(); it != list.end();) {
        CharacterDress* made = it->dress.Get();
        // Keeps other dresses and anything made by this pass or a later one. In pass 5, a sibling
        // prefab marked 5 stays, while an instance of the same dress marked 4 is replaced.
        if (made && (!(made->item == dress) || it->reskin >= pass->serial)) {
            ++it;
            continue;
        }
        if (made) {
            replaced.insert(made->assetName);
            made->gameObject()->SetActive(false);
            engine::Object::Destroy(made->gameObject());
        }
        it = list.erase(it);
    }
    engine::GameObject* made = prefab ? engine::Instantiate(prefab, transform()) : nullptr;
    CharacterDress* instance = made ? made->GetComponent<CharacterDress>() : nullptr;
    // Covers both a null prefab and a prefab without the component. The older instances are
    // already gone, so their addresses are released together with this one.
    if (!instance) {
        if (made) {
            made->SetActive(false);
            engine::Object::Destroy(made);
        }
        if (pass->onError) pass->onError(fmt::format("Can't find {0} component in {1} [{2}]", "CharacterDress", address, item.ToString()));
        replaced.insert(address);
        ReleaseUnused(replaced);
        Settle(pass);
        return;
    }
    made->SetActive(true);
    Utilities::Utils::SetLayerRecursive(made, gameObject()->layer);
    // Later steps go by these two fields: `item` decides whether the dress is still worn,
    // `assetName` which asset it keeps in use.
    instance->item = dress;
    instance->assetName = address;
    Join(*instance, pass->rootBone.Get());
    // Listed before ReleaseUnused runs. If the replaced instance came from the same address, the
    // new one now carries it and the asset is kept.
    list.push_back({instance, pass->serial});
    ReleaseUnused(replaced);
    Settle(pass);
}

// Called once per load, answered or failed, and once by Reskin. `finished` makes sure the closing
// steps run a single time, with `onComplete` last, after materials and leftovers are dealt with.
void GameCharacter::Settle(const std::shared_ptr<Pass>& pass) {
    if (--pass->pending > 0 || pass->finished) return;
    pass->finished = true;
    ApplyAppearance(pass->raceView);
    RemoveUnwearingItems(pass->variant);
    if (pass->onComplete) pass->onComplete();
}

void GameCharacter::Join(CharacterDress& dress, engine::Transform* rootBone) const {
    if (Utilities::MasterPose* pose = dress.MasterPose(); pose && rootBone) pose->JoinBones(rootBone);
}

void GameCharacter::ApplyAppearance(const RaceView& raceView) {
    if (!raceView.shader) return;
    for (ui::Renderer* renderer : GetComponentsInChildren<ui::Renderer>(false)) {
        ui::MaterialPtr source = renderer->sharedMaterial;
        // Leads a copy back to the material it was made from, so copies are not copied again.
        // Material M under shader A becomes copy MA; switching to B looks up {M, B}, and going
        // back to A finds MA again.
        if (auto made = _copySources.find(source); made != _copySources.end()) source = made->second;
        ui::MaterialPtr& copy = _materialCopies[{source, raceView.shader}];
        if (!copy) {
            // A renderer without a material gets a default one, kept under a null source.
            copy = source ? std::make_shared<ui::Material>(*source) : ui::Material::Create("Sprites/Default");
            copy->shader = raceView.shader;
            _copySources[copy] = source;
        }
        renderer->sharedMaterial = copy;
    }
}

void GameCharacter::RemoveUnwearingItems(const CharacterVariant::Item& variantItem) {
    std::set<std::string> gone;
    for (auto& [variant, list] : _instancedItems) {
        // Instances of other variants go even if their dress is still worn, because the current
        // variant has its own prefabs for it.
        const bool current = variant == variantItem;
        for (auto it = list.begin(); it != list.end();) {
            CharacterDress* made = it->dress.Get();
            const bool worn = made && std::any_of(CurrentItems().begin(), CurrentItems().end(),
                                                  [&](const CharacterDress::Item& d) { return d == made->item; });
            if (made && current && worn) {
                ++it;
                continue;
            }
            if (made) {
                gone.insert(made->assetName);
                made->gameObject()->SetActive(false);
                engine::Object::Destroy(made->gameObject());
            }
            it = list.erase(it);
        }
    }
    // Released after the lists are final, since Carried searches them: an address shared with a
    // remaining instance stays loaded.
    ReleaseUnused(gone);
}

bool GameCharacter::Carried(const std::string& name) const {
    for (const auto& [variant, list] : _instancedItems) {
        for (const Instance& instance : list) {
            if (CharacterDress* made = instance.dress.Get(); made && made->assetName == name) return true;
        }
    }
    return false;
}

void GameCharacter::ReleaseUnused(const std::set<std::string>& names) {
    AddressableBundlesController* loader = bundle.Get();
    if (!loader) return;
    for (const std::string& name : names) {
        // Both conditions are needed: an asset may have no instance yet while a newer load of it
        // is still to answer.
        if (!Carried(name) && _loading.count(name) == 0) loader->ReleaseAsset(name);
    }
}

void GameCharacter::OnDestroy() {
    std::vector<CharacterDress*> live;
    for (auto& [variant, list] : _instancedItems) {
        for (const Instance& instance : list) {
            if (CharacterDress* made = instance.dress.Get()) live.push_back(made);
        }
    }
    if (AddressableBundlesController* loader = bundle.Get()) {
        // Several instances may share an address, so the set limits each to one release.
        // ReleaseUnused would not do here, as the instances are still listed and count as
        // carriers.
        std::set<std::string> released;
        for (CharacterDress* made : live) {
            if (released.insert(made->assetName).second) loader->ReleaseAsset(made->assetName);
        }
    }
    for (CharacterDress* made : live) engine::Object::Destroy(made->gameObject());
    _instancedItems.clear();
}

void GameCharacter::Validate() {
    Character::Validate();
    MatchKeys(appearanceViews, appearances);
    // Each outer table is matched before the loop over it, so the inner tables are handled for the
    // entries that the matching leaves.
    for (auto& [appearance, view] : appearanceViews) {
        MatchKeys(view.variantViews, variants);
        for (auto& [variant, variantView] : view.variantViews) MatchKeys(variantView.raceViews, races);
    }
    MatchKeys(variantHulls, variants);
    for (auto& [variant, hull] : variantHulls) MatchKeys(hull.raceHulls, races);
    MatchKeys(variantBundles, variants);
    for (auto& [variant, variantBundle] : variantBundles) MatchKeys(variantBundle.bundleItems, dresses);
}

} // namespace Talewind::Game::Characters
