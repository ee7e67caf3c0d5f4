#pragma once
// The component on the root of every character template. Its key, `Character::Item`, names a story
// character in the content configuration, the book save and the flow nodes; it is the save model's
// key type, so a key read from a save and one set on a node compare directly.
#include "content/saves/Keys.h"
#include "engine/Component.h"

namespace Talewind::Game::Characters {

class Character : public engine::Component {
public:
    using Item = CharacterItem;
};

} // namespace Talewind::Game::Characters
