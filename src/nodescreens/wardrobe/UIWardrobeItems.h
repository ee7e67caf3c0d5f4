#pragma once
// The two kinds of item of the wardrobe screen: a slot of the layer wheel and a dress of the list.
// A dress item reads its ownership and price from its owner's pack lists whenever they are asked.
#include "content/saves/CharacterDressItem.h"
#include "content/saves/Keys.h"
#include "engine/Component.h"
#include "ui/Image.h"
#include "ui/RectTransform.h"
#include "ui/Sprite.h"

#include <string>
#include <vector>

namespace Talewind::Game {
class PlayerController;
}

namespace Talewind::Game::UI {

class UIWardrobe;

/// One slot of the wheel: a wardrobe layer with its icon, selected and viewed marks.
class UIWardrobeLayerItem : public engine::Component {
public:
    engine::ObjectRef<ui::Image> image;
    engine::ObjectRef<ui::RectTransform> selectedMark;
    engine::ObjectRef<ui::RectTransform> viewedMark;
    engine::ObjectRef<UIWardrobe> owner;
    Wardrobes::WardrobeLayer::Item layerItem;
    /// A localisation key.
    std::string layerTitle;
    bool isSelected = false;
    bool isViewed = false;

    void Fill(ui::SpritePtr sprite);
    /// Selects the slot's layer on the owner (nothing without one).
    void UI_Select();

protected:
    void Awake() override;
    /// The marks follow the flags.
    void Update() override;
};

/// One wardrobe dress: the races and character dresses it puts on and the packs that sell it.
class UIWardrobeDressItem : public engine::Component {
public:
    engine::ObjectRef<ui::Image> image;
    engine::ObjectRef<ui::RectTransform> wearingMark;
    engine::ObjectRef<PlayerController> player;
    engine::ObjectRef<UIWardrobe> owner;
    Wardrobes::WardrobeLayer::Item layerItem;
    Wardrobes::WardrobeDress::Item wardrobeItem;
    bool isWearing = false;

    const std::vector<Characters::CharacterRace::Item>& RaceItems() const { return raceItems; }
    const std::vector<Characters::CharacterDressItem>& DressItems() const { return dressItems; }
    /// Every pack of the dress is owned (a dress without packs is free); false without an owner.
    bool IsAvailable() const;
    /// The crystal prices of the dress's packs on sale that are not owned.
    int CrystalPrice() const;
    /// The dress's packs not owned, in the dress's order.
    std::vector<Packs::Pack::Item> PackItems() const;

    void Fill(ui::SpritePtr sprite, const std::vector<Characters::CharacterRace::Item>& races,
              const std::vector<Characters::CharacterDressItem>& dresses, const std::vector<Packs::Pack::Item>& packs);
    /// Wears the dress on the owner (nothing without one).
    void UI_Wear();

protected:
    void Awake() override;
    /// The wearing mark follows the flag.
    void Update() override;

private:
    std::vector<Characters::CharacterRace::Item> raceItems;
    std::vector<Characters::CharacterDressItem> dressItems;
    std::vector<Packs::Pack::Item> packItems;
};

} // namespace Talewind::Game::UI
