/*
 * Turns a template's JSON data into components on a root game object, with one builder function
 * for each kind of template. Register hands the builders to TemplateBuilders under their kind
 * names, and Unregister takes the same names back. Builders read required keys with at, which
 * throws when a key is missing, and optional ones with value or behind a contains check. Place and
 * AddPicture hold steps that several builders share.
 */
#include "inkstage/StageTemplates.h"

#include "foundation/utilities/SpriteCollection.h"
#include "foundation/utilities/TalewindUtils.h"
#include "inkstage/CharacterStateController.h"
#include "inkstage/CutscenePlayer.h"
#include "inkstage/LocationInfoComponent.h"
#include "inkstage/SampleManualUpdator.h"
#include "inkstage/SpineCharacterSetup.h"
#include "inkstage/WingsController.h"

#include "anim/Animator.h"
#include "assets/TemplateBuilders.h"
#include "skeleton/Animation.h"
#include "skeleton/SkeletonAnimatorRenderer.h"
#include "ui/Sprite.h"
#include "ui/SpriteRenderer.h"

#include <nlohmann/json.hpp>

#include <stdexcept>

namespace Quorvane::Talewind {

namespace {

using nlohmann::json;

/// One looping state per skeleton animation, named after it; `defaultState` first when there is one.
std::shared_ptr<const anim::AnimatorController> ControllerFor(const skeleton::SkeletonData& data,
                                                              const std::string& defaultState) {
    // Clip and state both carry the animation's name, which ties each state to its clip and lets
    // the default state be picked by animation name.
    json clips = json::array(), states = json::array();
    for (const auto& animation : data.animations) {
        clips.push_back({{"name", animation->name()}, {"length", animation->duration()}, {"loop", true}});
        states.push_back({{"name", animation->name()}, {"clip", animation->name()}});
    }
    // Has to come before the call of front() below, which is undefined on an empty list.
    if (states.empty()) throw std::runtime_error("the skeleton \"" + data.name + "\" has no animations");
    // With animations Idle and Normal, a defaultState of Normal is kept, while Walk, which this
    // skeleton lacks, falls back to Idle, the first one.
    std::string first = data.FindAnimation(defaultState) ? defaultState : data.animations.front()->name();
    // nlohmann reads a braced list of pairs that start with a string as an object, so json::array
    // is spelled out to get a list holding one layer object.
    json controller = {{"clips", clips},
                       {"layers", json::array({{{"name", "Base Layer"}, {"defaultState", first}, {"states", states}}})}};
    std::string error;
    auto made = anim::AnimatorController::FromJsonText(controller.dump(), error);
    if (!made) throw std::runtime_error(error);
    return made;
}

// Scales x and y alike and leaves z at 1; without a position the transform keeps the one it has. A
// position needs two numbers, since at throws on a shorter array.
void Place(engine::GameObject& root, const json& data) {
    float scale = data.value("scale", 1.0f);
    root.transform()->localScale = {scale, scale, 1};
    if (data.contains("position")) {
        const json& p = data.at("position");
        root.transform()->localPosition = {p.at(0).get<float>(), p.at(1).get<float>(), 0};
    }
}

// Wings without associatedAnimations get an empty list, but a missing name, accessory id or half
// of an animation pair throws.
std::vector<WingsController::Wings> WingsOf(const json& list) {
    std::vector<WingsController::Wings> out;
    for (const json& w : list) {
        WingsController::Wings wings;
        wings.wingsName = w.at("wingsName").get<std::string>();
        wings.accessoryId = w.at("accessoryId").get<int32_t>();
        for (const json& a : w.value("associatedAnimations", json::array())) {
            wings.associatedAnimations.push_back({a.at("charAnimation").get<std::string>(), a.at("wingsAnimation").get<std::string>()});
        }
        out.push_back(std::move(wings));
    }
    return out;
}

// The skeleton is loaded first because ControllerFor derives the controller from its animations
// when the data names none. SpineCharacterSetup is given the renderer outright, which spares it
// the lookup.
void BuildCharacter(engine::GameObject& root, const json& data, const assets::AssetSource& source) {
    auto skeletonAsset = source.LoadSibling<skeleton::SkeletonDataAsset>(data.at("skeleton").get<std::string>());
    Place(root, data);
    auto* animator = root.AddComponent<anim::Animator>();
    animator->SetController(data.contains("controller")
                                ? source.LoadSibling<anim::AnimatorController>(data.at("controller").get<std::string>())
                                : ControllerFor(*skeletonAsset->data, data.value("defaultState", "Normal")));
    auto* renderer = root.AddComponent<skeleton::SkeletonAnimatorRenderer>();
    renderer->rig.skeletonDataAsset = skeletonAsset;
    renderer->rig.initialSkinName = data.value("skin", "");
    renderer->sortingOrder = data.value("sortingOrder", 0);
    root.AddComponent<CharacterStateController>()->transitionTime = data.value("transitionTime", 0.0f);
    // Fixed-rate stepping is on unless the data sets manualUpdate to false. An fps of 12 gives an
    // interval of 1/12 s, and 0 or less gives the default of 1/24 s.
    if (data.value("manualUpdate", true)) root.AddComponent<SampleManualUpdator>()->SetFps(data.value("fps", 24.0f));
    root.AddComponent<SpineCharacterSetup>()->animatorRenderer = renderer;
    root.AddComponent<CharacterInfoComponent>();
    if (data.value("wardrobe", false)) root.AddComponent<WardrobeCharacterInfoComponent>();
    if (data.contains("wings")) {
        const json& w = data.at("wings");
        auto* wings = root.AddComponent<WingsController>();
        wings->wings = WingsOf(w.at("kinds"));
        wings->minDelay = w.value("minDelay", 0.0f);
        // Read after minDelay, which serves as its default: data with only a minDelay of 3 gives 3
        // for both.
        wings->maxDelay = w.value("maxDelay", wings->minDelay);
    }
}

// Puts the picture on a child object of the root. A sortingOrder in the data wins over
// defaultOrder, which callers set below the character's default of 0: -10 for a location, -5 for a
// cutscene, -1 for wings. The picture key is required here, so callers for whom it is optional
// check for it first.
ui::SpriteRenderer* AddPicture(engine::GameObject& root, const json& data, const assets::AssetSource& source,
                               int defaultOrder) {
    auto* picture = engine::GameObject::Create("Picture", root.transform())->AddComponent<ui::SpriteRenderer>();
    auto texture = source.LoadSibling<ui::Texture>(data.at("picture").get<std::string>());
    picture->sprite = ui::Sprite::Create(texture, {0.5f, 0.5f}, data.value("pixelsPerUnit", 100.0f));
    picture->sortingOrder = data.value("sortingOrder", defaultOrder);
    return picture;
}

void BuildLocation(engine::GameObject& root, const json& data, const assets::AssetSource& source) {
    root.AddComponent<LocationInfoComponent>();
    AddPicture(root, data, source, -10);
    // One bound alone adds nothing; the component is made only when both are given.
    if (data.contains("minX") && data.contains("maxX")) {
        auto* size = root.AddComponent<::Talewind::Utilities::BackgroundCanvasSizeData>();
        size->minX = data.at("minX").get<float>();
        size->maxX = data.at("maxX").get<float>();
    }
}

void BuildWings(engine::GameObject& root, const json& data, const assets::AssetSource& source) {
    Place(root, data);
    root.AddComponent<anim::Animator>()->SetController(
        source.LoadSibling<anim::AnimatorController>(data.at("controller").get<std::string>()));
    if (data.contains("picture")) AddPicture(root, data, source, -1);
}

void BuildSpriteCollection(engine::GameObject& root, const json& data, const assets::AssetSource& source) {
    auto* collection = root.AddComponent<Nimbrel::Utilities::SpriteCollection>();
    collection->spriteLabel = data.value("label", "");
    for (const json& entry : data.value("sprites", json::array())) {
        auto texture = source.LoadSibling<ui::Texture>(entry.at("picture").get<std::string>());
        auto sprite = ui::Sprite::Create(texture, {0.5f, 0.5f}, entry.value("pixelsPerUnit", 100.0f));
        sprite->name = entry.at("name").get<std::string>();
        collection->sprites.push_back(sprite);
    }
    // Comes after the loop, when each sprite is in the list and has its name.
    collection->BuildHashes();
}

// The name is both the child's name and the key of its position. The child is made even when the
// key is missing, so a cutscene's anchors are set in either case; an author entry of [1.5, -2]
// puts that anchor at (1.5, -2, 0) relative to the root.
engine::Transform* AddAnchor(engine::GameObject& root, const json& data, const char* name) {
    auto* anchor = engine::GameObject::Create(name, root.transform())->transform();
    if (data.contains(name)) {
        const json& p = data.at(name);
        anchor->localPosition = {p.at(0).get<float>(), p.at(1).get<float>(), 0};
    }
    return anchor;
}

// Unlike a character, a cutscene has to name its controller, even when it has a skeleton. Skeleton
// and picture are independent: either, both or neither may be given.
void BuildCutscene(engine::GameObject& root, const json& data, const assets::AssetSource& source) {
    Place(root, data);
    auto* animator = root.AddComponent<anim::Animator>();
    animator->SetController(source.LoadSibling<anim::AnimatorController>(data.at("controller").get<std::string>()));
    if (data.contains("skeleton")) {
        auto* renderer = root.AddComponent<skeleton::SkeletonAnimatorRenderer>();
        renderer->rig.skeletonDataAsset =
            source.LoadSibling<skeleton::SkeletonDataAsset>(data.at("skeleton").get<std::string>());
        renderer->rig.initialSkinName = data.value("skin", "");
        renderer->sortingOrder = data.value("sortingOrder", 0);
        root.AddComponent<SpineCharacterSetup>()->animatorRenderer = renderer;
    }
    if (data.contains("picture")) AddPicture(root, data, source, -5);
    auto* info = root.AddComponent<CutsceneInfoComponent>();
    info->ANIMATION = data.value("animation", "animation");
    info->mainCharacter = AddAnchor(root, data, "mainCharacter");
    info->secondCharacter = AddAnchor(root, data, "secondCharacter");
    info->author = AddAnchor(root, data, "author");
}

} // namespace

void StageTemplates::Register() {
    assets::TemplateBuilders::Register("StageCharacter", &BuildCharacter);
    assets::TemplateBuilders::Register("StageLocation", &BuildLocation);
    assets::TemplateBuilders::Register("StageWings", &BuildWings);
    assets::TemplateBuilders::Register("SpriteCollection", &BuildSpriteCollection);
    assets::TemplateBuilders::Register("Cutscene", &BuildCutscene);
}

// The names have to match those in Register one for one; a kind left out here would keep its
// builder registered.
void StageTemplates::Unregister() {
    for (const char* name : {"StageCharacter", "StageLocation", "StageWings", "SpriteCollection", "Cutscene"}) {
        assets::TemplateBuilders::Unregister(name);
    }
}

} // namespace Quorvane::Talewind
