#pragma once
// The component of a dress template. Its keys are the save model's: `CharacterDress::Layer`, a place
// on the body where one dress at a time is worn, and `CharacterDress::Item`, a dress on its layer
// (equal when id and layer are; hashed by the id alone; printed "layer/id").
#include "content/saves/CharacterDressItem.h"
#include "engine/Component.h"

namespace Talewind::Game::Characters {

class CharacterDress : public engine::Component {
public:
    using Layer = CharacterDressLayer;
    using Item = CharacterDressItem;
};

} // namespace Talewind::Game::Characters
