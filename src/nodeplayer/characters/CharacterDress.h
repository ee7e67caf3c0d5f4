#pragma once
// The component on the root of every dress template of a template-part character. Its `masterPose`
// makes the dress's bones follow the body's. Its keys are the save model's: `CharacterDress::Layer`, a
// place on the body where one dress at a time is worn, and `CharacterDress::Item`, a dress on its
// layer (equal when id and layer are; hashed by the id alone; printed "layer/id").
#include "content/saves/CharacterDressItem.h"
#include "engine/Component.h"
#include "nodeplayer/characters/MasterPose.h"

#include <string>

namespace Talewind::Game::Characters {

class CharacterDress : public engine::Component {
public:
    using Layer = CharacterDressLayer;
    using Item = CharacterDressItem;

    /// Required, and an object of the scene (the instance's own): checked when the dress wakes.
    engine::ObjectRef<Utilities::MasterPose> masterPose;
    /// Set by the character that loads the dress.
    Item item;
    /// The address the instance was loaded from; its asset is released by this name.
    std::string assetName;

    Utilities::MasterPose* MasterPose() const { return masterPose.Get(); }

protected:
    void Awake() override;
    bool receivesUpdates() const override { return false; }
};

} // namespace Talewind::Game::Characters
