/*
 * Keeps the wardrobe's entries in step with their flags and passes the player's choices on to the
 * owning screen. Update copies the flags onto the mark objects, so other code sets a flag and
 * leaves the mark alone. A dress entry keeps the pack list given to Fill and compares it with the
 * screen's bought and offered packs on each query, caching no answer, so a change in those lists
 * shows at the next call.
 */
#include "nodescreens/wardrobe/UIWardrobeItems.h"

#include "engine/GameObject.h"
#include "foundation/utilities/Assert.h"
#include "nodescreens/wardrobe/UIWardrobe.h"

#include <algorithm>

namespace Talewind::Game::UI {

namespace {

// SetActive runs only when the state differs, because Update calls this again and again; an unset
// mark is skipped.
void ShowMark(const engine::ObjectRef<ui::RectTransform>& mark, bool shown) {
    if (ui::RectTransform* rect = mark.Get(); rect && rect->gameObject()->activeSelf() != shown) {
        rect->gameObject()->SetActive(shown);
    }
}

bool Owned(const std::vector<Packs::Pack::Item>& bought, const Packs::Pack::Item& pack) {
    return std::find(bought.begin(), bought.end(), pack) != bought.end();
}

} // namespace

void UIWardrobeLayerItem::Awake() {
    const std::string& name = gameObject()->name;
    ASSERT_IS_SET(name, image, selectedMark, viewedMark);
    ASSERT_IS_SCENE_OBJECT(name, image, selectedMark, viewedMark);
}

void UIWardrobeLayerItem::Update() {
    ShowMark(viewedMark, isViewed);
    ShowMark(selectedMark, isSelected);
}

void UIWardrobeLayerItem::Fill(ui::SpritePtr sprite) {
    if (ui::Image* icon = image.Get()) icon->SetSprite(std::move(sprite));
}

void UIWardrobeLayerItem::UI_Select() {
    if (UIWardrobe* screen = owner.Get()) screen->ShowLayer(layerItem);
}

void UIWardrobeDressItem::Awake() {
    const std::string& name = gameObject()->name;
    ASSERT_IS_SET(name, image, wearingMark);
    ASSERT_IS_SCENE_OBJECT(name, image, wearingMark);
}

void UIWardrobeDressItem::Update() { ShowMark(wearingMark, isWearing); }

bool UIWardrobeDressItem::IsAvailable() const {
    const UIWardrobe* screen = owner.Get();
    if (!screen) return false;
    // all_of is true for an empty range, which is what makes a dress without packs available.
    return std::all_of(packItems.begin(), packItems.end(),
                       [&](const Packs::Pack::Item& pack) { return Owned(screen->BoughtPacks(), pack); });
}

int UIWardrobeDressItem::CrystalPrice() const {
    const UIWardrobe* screen = owner.Get();
    if (!screen) return 0;
    int price = 0;
    for (const auto& offered : screen->AvailablePacks()) {
        const bool ofThisDress = std::find(packItems.begin(), packItems.end(), offered.packItem) != packItems.end();
        // A missing pack that is not on offer adds nothing, so 0 does not prove ownership. With A
        // owned and offered at 30, B offered at 50 and C at 20, the sum is 70.
        if (ofThisDress && !Owned(screen->BoughtPacks(), offered.packItem)) price += offered.crystalsPrice;
    }
    return price;
}

std::vector<Packs::Pack::Item> UIWardrobeDressItem::PackItems() const {
    const UIWardrobe* screen = owner.Get();
    // Ownership can't be looked up without an owner, so the whole list counts as missing, in line
    // with IsAvailable answering false.
    if (!screen) return packItems;
    std::vector<Packs::Pack::Item> missing;
    for (const auto& pack : packItems) {
        if (!Owned(screen->BoughtPacks(), pack)) missing.push_back(pack);
    }
    return missing;
}

void UIWardrobeDressItem::Fill(ui::SpritePtr sprite, const std::vector<Characters::CharacterRace::Item>& races,
                               const std::vector<Characters::CharacterDressItem>& dresses,
                               const std::vector<Packs::Pack::Item>& packs) {
    if (ui::Image* icon = image.Get()) icon->SetSprite(std::move(sprite));
    raceItems = races;
    dressItems = dresses;
    packItems = packs;
}

void UIWardrobeDressItem::UI_Wear() {
    if (UIWardrobe* screen = owner.Get()) screen->WearItem(wardrobeItem);
}

} // namespace Talewind::Game::UI
