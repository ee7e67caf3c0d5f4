#pragma once
// The template builders of node-book characters, registered with the asset system under the class
// name of the root component: "Character". The data format is in src/nodeplayer/README.md.
#include "nodeplayer/characters/Character.h"

#include <nlohmann/json.hpp>

#include <functional>

namespace Talewind::Game::Characters {

class CharacterTemplates {
public:
    /// Registers the builders (again: replaces them).
    static void Register();

    /// Reads the character's lists from template data; every emotion entry of a variant plays on the
    /// animator that `animatorOf` gives for it. Throws on data of the wrong shape.
    static void ReadCharacter(Character& character, const nlohmann::json& data,
                              const std::function<anim::Animator*(const CharacterVariant::Item&)>& animatorOf);
};

} // namespace Talewind::Game::Characters
