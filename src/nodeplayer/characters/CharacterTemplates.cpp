#include "nodeplayer/characters/CharacterTemplates.h"

#include "anim/AnimatorController.h"
#include "assets/TemplateBuilders.h"
#include "foundation/utilities/JsonIO.h"

namespace Talewind::Game::Characters {

namespace {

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
        const nlohmann::json states = entry.value("states", nlohmann::json::object());
        for (const auto& [variantId, racesJson] : states.items()) {
            const auto variant = CharacterVariant::Item::Of(variantId);
            auto& raceEmotions = emotion.variantEmotions[variant].raceEmotions;
            for (const auto& [raceId, state] : racesJson.items()) {
                auto& raceEmotion = raceEmotions[CharacterRace::Item::Of(raceId)];
                raceEmotion.animator = animatorOf(variant);
                raceEmotion.state.name = state.get<std::string>();
            }
        }
        character.emotions.push_back(std::move(emotion));
    }
}

/// The root's animator, playing the controller entry that "controller" names.
anim::Animator* AddAnimator(engine::GameObject& root, const nlohmann::json& data, const assets::AssetSource& source) {
    auto* animator = root.AddComponent<anim::Animator>();
    if (data.contains("controller")) {
        animator->SetController(source.LoadSibling<anim::AnimatorController>(data.at("controller").get<std::string>()));
    }
    return animator;
}

} // namespace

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
    if (data.contains("emotions")) ReadEmotions(character, data.at("emotions"), animatorOf);
}

void CharacterTemplates::Register() {
    assets::TemplateBuilders::Register("Character", [](engine::GameObject& root, const nlohmann::json& data,
                                                       const assets::AssetSource& source) {
        anim::Animator* animator = AddAnimator(root, data, source);
        auto* character = root.AddComponent<Character>();
        ReadCharacter(*character, data, [animator](const CharacterVariant::Item&) { return animator; });
    });
}

} // namespace Talewind::Game::Characters
