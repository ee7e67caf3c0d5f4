/*
 * Dresses a skeletal character by merging named skins into one and putting it on the variant's
 * skeleton, all within the call to Reskin. Reskin first resolves the view, hull and renderer, then
 * switches hulls, builds the skin and fills the renderer's material overrides. PlayEmotion works
 * on the same hull through its manual updater, and Validate trims the tables that both of them
 * read.
 */
#include "nodeplayer/characters/SpineCharacter.h"

#include "engine/Debug.h"
#include "engine/GameObject.h"
#include "skeleton/Skeleton.h"
#include "skeleton/SkeletonAsset.h"
#include "skeleton/SkeletonData.h"
#include "skeleton/Skin.h"
#include "nodeplayer/characters/KeyTables.h"

#include <algorithm>
#include <fmt/format.h>

namespace Talewind::Game::Characters {

namespace {

/// The names of `names` found in `available`, once each, in order.
std::vector<std::string> KeepAvailable(const std::vector<std::string>& names, const std::vector<std::string>& available) {
    // The order follows `names`, not `available`: {b, x, a, b} checked against {a, b} gives {b,
    // a}.
    std::vector<std::string> kept;
    for (const auto& name : names) {
        const bool known = std::find(available.begin(), available.end(), name) != available.end();
        if (known && std::find(kept.begin(), kept.end(), name) == kept.end()) kept.push_back(name);
    }
    return kept;
}

} // namespace

void SpineCharacter::Reskin(const CharacterAppearance::Item& appearanceItem, const CharacterVariant::Item& variantItem,
                            const CharacterRace::Item& raceItem, std::function<void()> onComplete, ErrorCallback onError) {
    const std::string& name = gameObject()->name;
    auto fail = [&](const std::string& text) {
        if (onError) onError(text);
    };
    // Every lookup that can end the reskin comes before the first hull is switched, so a failed
    // one leaves the shown hull and its skin in place and never calls onComplete.
    RaceView* raceView = FindRaceView(appearanceViews, name, appearanceItem, variantItem, raceItem, onError);
    if (!raceView) return;
    auto [hull, raceHull] = FindRaceHull(variantHulls, name, variantItem, raceItem, "{0}: VariantHull {1} not found",
                                         "{0}: RaceSpine {1} {2} not found", onError);
    if (!hull) return;
    skeleton::SkeletonAnimatorRenderer* renderer = hull->skeletonAnimator.Get();
    if (!renderer) return fail(name + ": SkeletonMecanim not found");
    renderer->Initialize(false);
    skeleton::Skeleton* figure = renderer->skeleton();
    if (!figure) return fail(name + ": Skeleton not found");

    for (auto& [key, other] : variantHulls) {
        engine::GameObject* root = other.variant.Get();
        // The chosen hull is passed over here instead of being turned off and on again, so a
        // reskin within the same variant does not toggle its root.
        if (root && &other != hull) root->SetActive(false);
    }
    if (engine::GameObject* root = hull->variant.Get()) root->SetActive(true);

    // A new skin is built each time rather than the worn one changed, so nothing of a dress taken
    // off since the last reskin remains in it.
    auto skin = std::make_shared<skeleton::Skin>(kSkinName);
    const skeleton::SkeletonData& data = figure->data();
    AddSkins(*skin, data, raceHull->skins);
    auto bundle = variantBundles.find(variantItem);
    for (const auto& dress : CurrentItems()) {
        // A missing bundle or dress entry only warns, once per worn dress, and the reskin still
        // completes: three worn dresses on a variant without a bundle give three warnings and the
        // race's base skins alone.
        if (bundle == variantBundles.end()) {
            engine::Debug::LogWarning(fmt::format("{0}: Item {1} not found", name, variantItem.ToString()));
            continue;
        }
        auto item = bundle->second.bundleItems.find(dress);
        if (item == bundle->second.bundleItems.end()) {
            engine::Debug::LogWarning(fmt::format("{0}: Item {1} {2} not found", name, variantItem.ToString(), dress.ToString()));
            continue;
        }
        AddSkins(*skin, data, item->second.skins);
    }
    // The order matters: the slots are reset after SetSkin so that they take their attachments
    // from the new skin, and the update by zero then refreshes the figure without moving time on.
    figure->SetToSetupPose();
    figure->SetSkin(skin);
    figure->SetSlotsToSetupPose();
    renderer->Update(0);
    ApplyMaterials(*raceView);
    if (onComplete) onComplete();
}

void SpineCharacter::AddSkins(skeleton::Skin& skin, const skeleton::SkeletonData& data,
                              const std::vector<std::string>& names) const {
    for (const auto& skinName : names) {
        if (auto found = data.FindSkin(skinName)) {
            skin.AddSkin(*found);
        } else {
            engine::Debug::LogWarning(gameObject()->name + ": Skin " + skinName + " not found");
        }
    }
}

void SpineCharacter::ApplyMaterials(const RaceView& view) {
    skeleton::SkeletonAnimatorRenderer* renderer = view.skeletonAnimator.Get();
    if (!renderer) return;
    // Emptied before the shader is checked, so changing to a view without a shader brings the
    // atlas's own materials back instead of keeping the last view's copies.
    renderer->rig.customMaterialOverride.clear();
    const auto& asset = renderer->rig.skeletonDataAsset;
    if (!view.shader || !asset || !asset->data) return;
    for (const auto& materialName : asset->data->AtlasMaterials()) {
        ui::MaterialPtr source = asset->GetMaterial(materialName);
        if (!source) continue;
        // The lookup creates an empty entry on first use, which is filled through the reference.
        // Both material and shader are in the key, so two atlas materials seen under two shaders
        // make four copies, and going back to an earlier shader makes none.
        ui::MaterialPtr& copy = _materialCopies[{source, view.shader}];
        if (!copy) {
            copy = std::make_shared<ui::Material>(*source);
            copy->shader = view.shader;
        }
        renderer->rig.customMaterialOverride[source] = copy;
    }
}

void SpineCharacter::PlayEmotion(const CharacterVariant::Item& variantItem, const CharacterRace::Item& raceItem,
                                 const std::string& emotionName) {
    // The base emotion goes first, so the forced step below already runs with it. The errors
    // further down leave that emotion requested and only the step and the frame rate undone.
    Character::PlayEmotion(variantItem, raceItem, emotionName);
    const std::string& name = gameObject()->name;
    auto hull = variantHulls.find(variantItem);
    if (hull == variantHulls.end()) {
        engine::Debug::LogError(fmt::format("{0}: Spine {1} not found", name, variantItem.ToString()));
        return;
    }
    if (!hull->second.skeletonAnimator.Get()) {
        engine::Debug::LogError(name + ": SkeletonMecanim not found");
        return;
    }
    auto* updater = hull->second.spineManualUpdater.Get();
    if (!updater) {
        engine::Debug::LogError(name + ": SpineManualUpdater not found");
        return;
    }
    updater->ForceUpdate();
    auto entry = std::find_if(fpses.begin(), fpses.end(), [&](const AnimationFps& f) { return f.name == emotionName; });
    // With defaultFps 24 and one entry of 12 for "Run", "Run" plays at 12 and any other emotion at
    // 24.
    updater->SetFps(entry != fpses.end() ? entry->fps : defaultFps);
}

std::vector<std::string> SpineCharacter::SkinNamesOf(const CharacterVariant::Item& variantItem) {
    auto hull = variantHulls.find(variantItem);
    if (hull == variantHulls.end() || !hull->second.skeletonAnimator.Get()) return {};
    // The names are read from the asset, so the renderer need not be initialized first, as it must
    // be in Reskin.
    const auto& asset = hull->second.skeletonAnimator.Get()->rig.skeletonDataAsset;
    return asset && asset->data ? asset->data->SkinNames() : std::vector<std::string>{};
}

void SpineCharacter::Validate() {
    Character::Validate();
    const std::vector<std::string> emotionNames = AvailableEmotions();
    std::vector<AnimationFps> kept;
    for (auto& entry : fpses) {
        const bool repeated = std::any_of(kept.begin(), kept.end(), [&](const AnimationFps& k) { return k.name == entry.name; });
        // An entry without a name is kept, but only one of them, since the repeat check covers it
        // too. With emotions {Idle, Run}, the entries Idle, "", Run, Idle, Jump become Idle, "",
        // Run.
        const bool known = entry.name.empty() ||
                           std::find(emotionNames.begin(), emotionNames.end(), entry.name) != emotionNames.end();
        if (repeated || !known) continue;
        entry.AvailableStates = emotionNames;
        kept.push_back(entry);
    }
    fpses = std::move(kept);

    // Outer tables are matched before inner ones, so an appearance added here gets its variants
    // and races in the same pass.
    MatchKeys(appearanceViews, appearances);
    for (auto& [appearance, view] : appearanceViews) {
        MatchKeys(view.variantViews, variants);
        for (auto& [variant, variantView] : view.variantViews) MatchKeys(variantView.raceViews, races);
    }
    MatchKeys(variantHulls, variants);
    MatchKeys(variantBundles, variants);
    for (auto& [variant, hull] : variantHulls) {
        MatchKeys(hull.raceHulls, races);
        // While the hull has no skeleton the skin names stay: there is nothing to check them against.
        const std::vector<std::string> skins = SkinNamesOf(variant);
        if (skins.empty()) continue;
        for (auto& [race, list] : hull.raceHulls) {
            list.AvailableSkins = skins;
            list.skins = KeepAvailable(list.skins, skins);
        }
    }
    for (auto& [variant, bundle] : variantBundles) {
        MatchKeys(bundle.bundleItems, dresses);
        // A bundle has no skeleton of its own: its skin names are checked against the hull of the
        // same variant, and stay untouched while that hull offers none.
        const std::vector<std::string> skins = SkinNamesOf(variant);
        if (skins.empty()) continue;
        for (auto& [dress, list] : bundle.bundleItems) {
            list.AvailableSkins = skins;
            list.skins = KeepAvailable(list.skins, skins);
        }
    }
}

} // namespace Talewind::Game::Characters
