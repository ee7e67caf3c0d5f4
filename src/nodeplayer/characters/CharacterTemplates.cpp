/*
 * Turns template JSON into the component trees of node-book characters and their dresses.
 * Registration binds a builder to each root class name; a builder adds the root's components, then
 * hands the data section by section to readers that fill the component's tables. Those tables are
 * nested dictionaries keyed by appearance, variant, race or dress, and a level is created when the
 * data first mentions it. The order inside a builder matters, because later sections refer to
 * objects and hulls made by earlier ones. Mandatory keys are read with `at`, which throws when
 * they are absent.
 */
#include "nodeplayer/characters/CharacterTemplates.h"

#include "anim/AnimatorController.h"
#include "assets/TemplateBuilders.h"
#include "foundation/utilities/JsonIO.h"
#include "nodeplayer/characters/GameCharacter.h"
#include "nodeplayer/characters/SpineCharacter.h"
#include "skeleton/SkeletonAsset.h"
#include "ui/Material.h"
#include "ui/SpriteAtlas.h"
#include "ui/SpriteRenderer.h"

namespace Talewind::Game::Characters {

namespace {

/// The shader of that name; an unknown name is content of the wrong shape.
ui::ShaderPtr ShaderNamed(const std::string& name) {
    ui::ShaderPtr shader = ui::Shader::Find(name);
    // A null shader in a view means that none was given, and GameCharacter::ApplyAppearance then
    // leaves the materials alone. A misspelt name therefore has to stop here, or it would pass for
    // that case.
    if (!shader) throw std::runtime_error("unknown shader \"" + name + "\"");
    return shader;
}

// An absent key leaves `value` as the component initialised it, so defaults live in the component
// and not here. A key that is present but holds null still reaches Read.
template <class T>
void ReadIfPresent(const nlohmann::json& data, const char* name, T& value) {
    if (data.contains(name)) Nimbrel::Utilities::JsonIO::Read(data.at(name), value);
}

/// "emotions": [{"name": "smile", "states": {"<variant id>": {"<race id>": "<animator state>"}}}]
void ReadEmotions(Character& character, const nlohmann::json& list,
                  const std::function<anim::Animator*(const CharacterVariant::Item&)>& animatorOf) {
    for (const auto& entry : list) {
        Character::Emotion emotion;
        emotion.name = entry.at("name").get<std::string>();
        // `value` returns a copy. It is kept in a named local because `items()` refers to the
        // object it is called on, and a temporary could be gone while the loop still runs.
        const nlohmann::json states = entry.value("states", nlohmann::json::object());
        for (const auto& [variantId, racesJson] : states.items()) {
            const auto variant = CharacterVariant::Item::Of(variantId);
            // The variant's entry is created even when its race object is empty.
            auto& raceEmotions = emotion.variantEmotions[variant].raceEmotions;
            for (const auto& [raceId, state] : racesJson.items()) {
                auto& raceEmotion = raceEmotions[CharacterRace::Item::Of(raceId)];
                // May be null: the SpineCharacter builder answers nullptr for a variant without a
                // hull. The state name is stored all the same.
                raceEmotion.animator = animatorOf(variant);
                raceEmotion.state.name = state.get<std::string>();
            }
        }
        // Emotions are appended, not replaced, so reading the same data twice into one character
        // would list each of them twice.
        character.emotions.push_back(std::move(emotion));
    }
}

/// The root's animator, playing the controller entry that "controller" names.
anim::Animator* AddAnimator(engine::GameObject& root, const nlohmann::json& data, const assets::AssetSource& source) {
    // ReadHulls also calls this with a variant's child object, so `root` is whichever object is to
    // carry the animator. Without a "controller" key the animator is still added, with no
    // controller set.
    auto* animator = root.AddComponent<anim::Animator>();
    if (data.contains("controller")) {
        animator->SetController(source.LoadSibling<anim::AnimatorController>(data.at("controller").get<std::string>()));
    }
    return animator;
}

/// "hulls": {"<variant id>": {"skeleton": "<.skeleton.json>", "controller": "<.controller.json>",
///                            "races": {"<race id>": ["<skin>", ...]}}}: one child object per variant.
void ReadHulls(SpineCharacter& character, engine::GameObject& root, const nlohmann::json& hulls,
               const assets::AssetSource& source) {
    for (const auto& [variantId, entry] : hulls.items()) {
        // The child is named after the variant id.
        engine::GameObject* go = engine::GameObject::Create(variantId, root.transform());
        auto* renderer = go->AddComponent<skeleton::SkeletonAnimatorRenderer>();
        renderer->rig.skeletonDataAsset = source.LoadSibling<skeleton::SkeletonDataAsset>(entry.at("skeleton").get<std::string>());
        AddAnimator(*go, entry, source);
        // Creates the hull under the same key that ReadViews and the emotion lookup search for
        // later. The raw pointers stored in it refer to the child object and its components.
        auto& hull = character.variantHulls[CharacterVariant::Item::Of(variantId)];
        hull.variant = go;
        hull.skeletonAnimator = renderer;
        hull.spineManualUpdater = go->AddComponent<Quorvane::Talewind::SampleManualUpdator>();
        // A hull without "races" is accepted but gets no race hulls, so a later lookup by race
        // finds nothing in it.
        const nlohmann::json races = entry.value("races", nlohmann::json::object());
        for (const auto& [raceId, skins] : races.items()) {
            // Indexing creates the race hull before the skins are read, so a race with an empty
            // skin list still exists as an entry.
            Nimbrel::Utilities::JsonIO::Read(skins, hull.raceHulls[CharacterRace::Item::Of(raceId)].skins);
        }
    }
}

/// "views": {"<appearance>": {"<variant>": {"<race>": {"shader": "<name>", "renderer": true}}}}; the
/// view's renderer is the variant's hull's unless "renderer" is false.
void ReadViews(SpineCharacter& character, const nlohmann::json& views) {
    for (const auto& [appearanceId, variantsJson] : views.items()) {
        auto& view = character.appearanceViews[CharacterAppearance::Item::Of(appearanceId)];
        for (const auto& [variantId, racesJson] : variantsJson.items()) {
            const auto variant = CharacterVariant::Item::Of(variantId);
            auto& variantView = view.variantViews[variant];
            // `find` is used instead of indexing so that a view for a variant without a hull does
            // not create an empty hull. The hulls must have been read by now, or no view would get
            // its renderer.
            auto hull = character.variantHulls.find(variant);
            for (const auto& [raceId, entry] : racesJson.items()) {
                auto& raceView = variantView.raceViews[CharacterRace::Item::Of(raceId)];
                // With {"shader": "X"} the view takes the hull's renderer, since "renderer"
                // defaults to true. With {"renderer": false}, or with no hull for the variant, the
                // reference stays as it was constructed.
                if (entry.value("renderer", true) && hull != character.variantHulls.end()) {
                    raceView.skeletonAnimator = hull->second.skeletonAnimator;
                }
                if (entry.contains("shader")) raceView.shader = ShaderNamed(entry.at("shader").get<std::string>());
            }
        }
    }
}

/// "bundles": {"<variant>": [{"dress": {"id": "...", "layer": {"id": "..."}}, "skins": ["<skin>", ...]}]}
void ReadBundles(SpineCharacter& character, const nlohmann::json& bundles) {
    for (const auto& [variantId, list] : bundles.items()) {
        auto& bundle = character.variantBundles[CharacterVariant::Item::Of(variantId)];
        for (const auto& entry : list) {
            // Declared inside the loop, so that a field missing from one entry cannot keep the
            // value of the entry before it.
            CharacterDress::Item dress;
            Nimbrel::Utilities::JsonIO::Read(entry.at("dress"), dress);
            // The key is the id together with the layer: the same id on two layers gives two
            // items, while two entries equal in both share one item.
            Nimbrel::Utilities::JsonIO::Read(entry.at("skins"), bundle.bundleItems[dress].skins);
        }
    }
}

/// The atlas entry that "atlas" names, or none.
std::shared_ptr<ui::SpriteAtlas> ReadAtlas(const nlohmann::json& data, const assets::AssetSource& source) {
    // Having no atlas is fine for a template that draws nothing; ReadObjects complains once an
    // entry asks for a sprite.
    if (!data.contains("atlas")) return nullptr;
    return source.LoadSibling<ui::SpriteAtlas>(data.at("atlas").get<std::string>());
}

/// "objects": [{"name": "torso", "position": [x, y], "rotation": degrees, "scale": [x, y], "active": true,
///              "sprite": "<sprite of the atlas>", "order": 0, "children": [...]}]: a tree of objects
/// under `parent`; one with a sprite draws it.
void ReadObjects(engine::Transform& parent, const nlohmann::json& list, const ui::SpriteAtlas* atlas) {
    for (const auto& entry : list) {
        engine::GameObject* go = engine::GameObject::Create(entry.at("name").get<std::string>(), &parent);
        engine::Transform* t = go->transform();
        if (entry.contains("position")) {
            const auto& p = entry.at("position");
            // Template data is flat: z is set to 0 here and to 1 for the scale below. A list with
            // fewer than two numbers throws at the missing index.
            t->localPosition = {p.at(0).get<float>(), p.at(1).get<float>(), 0};
        }
        t->localEulerAngles.z = entry.value("rotation", 0.0f);
        if (entry.contains("scale")) {
            const auto& sc = entry.at("scale");
            t->localScale = {sc.at(0).get<float>(), sc.at(1).get<float>(), 1};
        }
        if (entry.contains("sprite")) {
            const std::string name = entry.at("sprite").get<std::string>();
            // A missing atlas and an unknown sprite name both end as a null sprite, so a single
            // check covers the two cases.
            ui::SpritePtr sprite = atlas ? atlas->GetSprite(name) : nullptr;
            if (!sprite) throw std::runtime_error("no sprite \"" + name + "\" in the template's atlas");
            auto* renderer = go->AddComponent<ui::SpriteRenderer>();
            renderer->sprite = std::move(sprite);
            renderer->sortingOrder = entry.value("order", 0);
        }
        // Children are placed under this object's transform, so their positions, rotations and
        // scales are relative to it. The same atlas serves the whole tree.
        if (entry.contains("children")) ReadObjects(*t, entry.at("children"), atlas);
        // An inactive entry is still built in full, children included. That lets a template hold
        // every variant's parts, with GameCharacter::Reskin switching on the ones it needs.
        if (!entry.value("active", true)) go->SetActive(false);
    }
}

/// The object at a path below the root ("slim/light"); a path that names none is refused.
engine::Transform& At(engine::GameObject& root, const std::string& path) {
    // For "slim/light" the root needs a child "slim" that has a child "light". The result is a
    // reference because a missing object has already thrown, so callers may take its address
    // without a null check.
    engine::Transform* found = root.transform()->Find(path);
    if (!found) throw std::runtime_error("no object \"" + path + "\" in the template");
    return *found;
}

/// "hulls": {"<variant>": {"variant": "<path>", "races": {"<race>": {"race": "<path>", "rootBone": "<path>"}}}}
void ReadPartHulls(GameCharacter& character, engine::GameObject& root, const nlohmann::json& hulls) {
    for (const auto& [variantId, entry] : hulls.items()) {
        auto& hull = character.variantHulls[CharacterVariant::Item::Of(variantId)];
        // The three paths of a hull are optional. A reference left unset is skipped by Reskin,
        // which tests each one before use; a path that is given must exist.
        if (entry.contains("variant")) hull.variant = At(root, entry.at("variant").get<std::string>()).gameObject();
        const nlohmann::json races = entry.value("races", nlohmann::json::object());
        for (const auto& [raceId, raceEntry] : races.items()) {
            auto& raceHull = hull.raceHulls[CharacterRace::Item::Of(raceId)];
            if (raceEntry.contains("race")) raceHull.race = &At(root, raceEntry.at("race").get<std::string>());
            if (raceEntry.contains("rootBone")) raceHull.rootBone = &At(root, raceEntry.at("rootBone").get<std::string>());
        }
    }
}

/// "views": {"<appearance>": {"<variant>": {"<race>": {"shader": "<name>"}}}}
void ReadPartViews(GameCharacter& character, const nlohmann::json& views) {
    for (const auto& [appearanceId, variantsJson] : views.items()) {
        auto& view = character.appearanceViews[CharacterAppearance::Item::Of(appearanceId)];
        for (const auto& [variantId, racesJson] : variantsJson.items()) {
            auto& variantView = view.variantViews[CharacterVariant::Item::Of(variantId)];
            for (const auto& [raceId, entry] : racesJson.items()) {
                // An empty race entry, {}, is meaningful: it creates the view, so the lookup of
                // that combination succeeds and the parts keep their own materials.
                auto& raceView = variantView.raceViews[CharacterRace::Item::Of(raceId)];
                if (entry.contains("shader")) raceView.shader = ShaderNamed(entry.at("shader").get<std::string>());
            }
        }
    }
}

/// "bundles": {"<variant>": [{"dress": {"id": "...", "layer": {"id": "..."}}, "prefabs": ["<GUID>", ...]}]}
void ReadPartBundles(GameCharacter& character, const nlohmann::json& bundles) {
    for (const auto& [variantId, list] : bundles.items()) {
        auto& variantBundle = character.variantBundles[CharacterVariant::Item::Of(variantId)];
        for (const auto& entry : list) {
            CharacterDress::Item dress;
            Nimbrel::Utilities::JsonIO::Read(entry.at("dress"), dress);
            // Without "prefabs" the dress is still recorded, with nothing to load. Reskin then
            // finds it, adds 0 to its count of pending loads and reports no error.
            Nimbrel::Utilities::JsonIO::Read(entry.value("prefabs", nlohmann::json::array()), variantBundle.bundleItems[dress].prefabs);
        }
    }
}

} // namespace

// Each key is optional here, so a template states just what differs from the component's defaults.
void CharacterTemplates::ReadCharacter(Character& character, const nlohmann::json& data,
                                       const std::function<anim::Animator*(const CharacterVariant::Item&)>& animatorOf) {
    ReadIfPresent(data, "appearances", character.appearances);
    ReadIfPresent(data, "defaultAppearanceItem", character.defaultAppearanceItem);
    ReadIfPresent(data, "variants", character.variants);
    ReadIfPresent(data, "defaultVariantItem", character.defaultVariantItem);
    ReadIfPresent(data, "races", character.races);
    ReadIfPresent(data, "defaultRaceItem", character.defaultRaceItem);
    ReadIfPresent(data, "layers", character.layers);
    ReadIfPresent(data, "dresses", character.dresses);
    ReadIfPresent(data, "defaultDresses", character.defaultDresses);
    ReadIfPresent(data, "normalizedTransitionDuration", character.normalizedTransitionDuration);
    // `animatorOf` is called during this read and is not kept. Whatever it looks up has to exist
    // before ReadCharacter is called.
    if (data.contains("emotions")) ReadEmotions(character, data.at("emotions"), animatorOf);
}

void CharacterTemplates::Register() {
    assets::TemplateBuilders::Register("Character", [](engine::GameObject& root, const nlohmann::json& data,
                                                       const assets::AssetSource& source) {
        // One animator on the root plays for every variant, which is why the lambda below ignores
        // its argument.
        anim::Animator* animator = AddAnimator(root, data, source);
        auto* character = root.AddComponent<Character>();
        ReadCharacter(*character, data, [animator](const CharacterVariant::Item&) { return animator; });
    });
    assets::TemplateBuilders::Register("SpineCharacter", [](engine::GameObject& root, const nlohmann::json& data,
                                                            const assets::AssetSource& source) {
        auto* character = root.AddComponent<SpineCharacter>();
        // Hulls come first: the lambda passed to ReadCharacter takes each variant's animator from
        // its hull, and ReadViews takes the renderer from there.
        ReadHulls(*character, root, data.value("hulls", nlohmann::json::object()), source);
        ReadCharacter(*character, data, [character](const CharacterVariant::Item& variant) -> anim::Animator* {
            auto hull = character->variantHulls.find(variant);
            // A variant may be listed without having a hull, so both the entry and its object are
            // checked before the object is asked for its animator.
            if (hull == character->variantHulls.end() || !hull->second.variant.Get()) return nullptr;
            return hull->second.variant.Get()->GetComponent<anim::Animator>();
        });
        ReadIfPresent(data, "defaultFps", character->defaultFps);
        if (data.contains("fpses")) {
            for (const auto& entry : data.at("fpses")) {
                // An entry without "fps" gets 24, while "name" is mandatory. {"name": "slow"} thus
                // becomes {24, "slow", {}}.
                character->fpses.push_back({entry.value("fps", 24.0f), entry.at("name").get<std::string>(), {}});
            }
        }
        ReadViews(*character, data.value("views", nlohmann::json::object()));
        ReadBundles(*character, data.value("bundles", nlohmann::json::object()));
    });
    assets::TemplateBuilders::Register("GameCharacter", [](engine::GameObject& root, const nlohmann::json& data,
                                                           const assets::AssetSource& source) {
        anim::Animator* animator = AddAnimator(root, data, source);
        // GameCharacter::Awake demands a bundle that is a scene object, so the loader is placed on
        // the same root and assigned directly.
        auto* loader = root.AddComponent<AddressableBundlesController>();
        auto* character = root.AddComponent<GameCharacter>();
        character->bundle = loader;
        // The shared pointer is held for the rest of the builder, because ReadObjects gets just
        // the raw pointer.
        const auto atlas = ReadAtlas(data, source);
        // The objects have to exist before ReadPartHulls resolves its paths below the root; in the
        // other order a valid path would throw.
        ReadObjects(*root.transform(), data.value("objects", nlohmann::json::array()), atlas.get());
        ReadCharacter(*character, data, [animator](const CharacterVariant::Item&) { return animator; });
        ReadPartHulls(*character, root, data.value("hulls", nlohmann::json::object()));
        ReadPartViews(*character, data.value("views", nlohmann::json::object()));
        ReadPartBundles(*character, data.value("bundles", nlohmann::json::object()));
    });
    assets::TemplateBuilders::Register("CharacterDress", [](engine::GameObject& root, const nlohmann::json& data,
                                                            const assets::AssetSource& source) {
        auto* dress = root.AddComponent<CharacterDress>();
        if (data.value("masterPose", true)) dress->masterPose = root.AddComponent<Utilities::MasterPose>();
        const auto atlas = ReadAtlas(data, source);
        ReadObjects(*root.transform(), data.value("objects", nlohmann::json::array()), atlas.get());
    });
}

} // namespace Talewind::Game::Characters
