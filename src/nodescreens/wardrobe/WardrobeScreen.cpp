/*
 * Builds the wardrobe in code: a root object with the controller, a try-on character and a
 * backdrop, plus a full-canvas screen with a wheel of layers, a dress column, action buttons and a
 * crystal counter. Build makes the controllers first, because BuildScreen stores the
 * WardrobeController in the screen; it then links the screen back and gives both to the HUD. The
 * HUD's player, server and pack are taken during Build, while its popups follow through
 * SharePopups, which relies on the wardrobeUi that Build sets. The screen, the wheel slots and the
 * Apply and Buy panels start inactive.
 */
#include "nodescreens/wardrobe/WardrobeScreen.h"

#include "engine/GameObject.h"
#include "nodescreens/GameScene.h"
#include "nodescreens/SceneParts.h"
#include "nodescreens/UIGame.h"
#include "nodescreens/wardrobe/UIWardrobe.h"
#include "nodescreens/wardrobe/WardrobeCharacterController.h"
#include "nodescreens/wardrobe/WardrobeController.h"
#include "nodescreens/wardrobe/WardrobeLocationController.h"
#include "ui/LayoutGroup.h"

#include <cmath>
#include <numbers>
#include <string>

namespace Talewind::Game::UI {

namespace {

using engine::Color;
using engine::GameObject;
using engine::Transform;
using engine::Vector2;
using namespace SceneParts;

// The fourth number is the opacity: the panel lets a little of the scene through at 0.88, while
// the other colours here are solid.
constexpr Color kPanel{0.1f, 0.11f, 0.16f, 0.88f};
constexpr Color kButton{0.22f, 0.24f, 0.34f, 1};
constexpr Color kGold{0.98f, 0.78f, 0.3f, 1};
constexpr Color kBuy{0.85f, 0.45f, 0.2f, 1};
constexpr Color kApply{0.25f, 0.6f, 0.35f, 1};

// The wheel: its centre below the screen's lower edge, the slots on a circle, slot 0 at the top and
// the others clockwise, so that turning the wheel by 360 / slots x i brings slot i to the top.
constexpr float kWheelCentreY = -150;
// With the centre at -150, the top slot's centre lies at -150 + 520 = 370 above the lower edge,
// and its 140 units span 300 to 440. A slot a quarter turn away has its centre at -150 and is
// wholly below the edge, so only the upper arc of the wheel is seen.
constexpr float kWheelRadius = 520;
constexpr float kSlotSize = 140;
constexpr float kDressSize = 180;

// A mark is a plain coloured area that starts hidden; the caller keeps the returned rectangle as
// its handle for showing it.
ui::RectTransform* Mark(Transform* parent, const char* name, Vector2 anchorMin, Vector2 anchorMax, Color color) {
    GameObject* go = Area(parent, name, anchorMin, anchorMax);
    Fill(go, color);
    go->SetActive(false);
    return ui::RectOf(go);
}

/// The arrow of a scroll button.
ui::RectTransform* ScrollMark(Transform* button, const char* arrow) {
    // The arrow is a label of its own, not the button's caption, so the screen can hold and change
    // it apart from the button.
    ui::Text* mark = Label(button, "Mark", {0, 0}, {1, 1}, 40, kLight);
    mark->SetAlignment(ui::TextAnchor::MiddleCenter);
    mark->SetText(arrow);
    return ui::RectOf(mark->gameObject());
}

/// The dress item template: its icon over a light tile, the worn mark along its lower edge.
UIWardrobeDressItem* MakeDressItem() {
    GameObject* root = GameObject::CreateTemplate("WardrobeDressItem");
    ui::EnsureRect(root)->SetSizeDelta({kDressSize, kDressSize});
    Fill(root, kLight);
    auto* item = root->AddComponent<UIWardrobeDressItem>();
    // On the 180-unit tile these anchors give the icon a square of 144 units that starts 25.2
    // above the lower edge. The worn mark ends at 18, so the two do not overlap.
    ui::Image* icon = Fill(Area(root->transform(), "Image", {0.1f, 0.14f}, {0.9f, 0.94f}), {1, 1, 1, 1});
    icon->preserveAspect = true;
    item->image = icon;
    item->wearingMark = Mark(root->transform(), "WearingMark", {0.06f, 0.02f}, {0.94f, 0.1f}, kGold);
    BindTap(root->AddComponent<ui::Button>(), item, &UIWardrobeDressItem::UI_Wear);
    return item;
}

/// The one dress item template of the process; made again after an engine reset destroyed it.
UIWardrobeDressItem* DressItemTemplate() {
    // The static outlives the object it refers to, so the reference is asked on every call; a
    // plain pointer would still look set after the template was destroyed.
    static engine::ObjectRef<UIWardrobeDressItem> item;
    if (!item.Get()) item = MakeDressItem();
    return item.Get();
}

/// One slot of the wheel at `index` of `count`: its selected frame behind the icon, the viewed dot.
UIWardrobeLayerItem* MakeSlot(Transform* wheel, int index, int count) {
    const std::string name = "Slot" + std::to_string(index);
    GameObject* go = GameObject::Create(name, wheel);
    ui::RectTransform* rect = ui::EnsureRect(go);
    rect->SetAnchors({0.5f, 0.5f}, {0.5f, 0.5f});
    rect->SetSizeDelta({kSlotSize, kSlotSize});
    // Starts at a quarter turn, the top, and subtracts, which makes rising indexes run clockwise.
    // With 8 slots, index 0 is at 90 degrees, or (0, 520), and index 2 at 0 degrees, or (520, 0),
    // the right-hand side. `count` is a divisor and must not be 0.
    const float angle = std::numbers::pi_v<float> / 2 - 2 * std::numbers::pi_v<float> * static_cast<float>(index) /
                                                            static_cast<float>(count);
    rect->SetAnchoredPosition({kWheelRadius * std::cos(angle), kWheelRadius * std::sin(angle)});
    auto* slot = go->AddComponent<UIWardrobeLayerItem>();
    // Made before the back tile, so that the tile covers its middle. It reaches 0.08 x 140 = 11.2
    // units past the slot on each side, and that rim is what remains visible as the frame.
    slot->selectedMark = Mark(go->transform(), "SelectedMark", {-0.08f, -0.08f}, {1.08f, 1.08f}, kGold);
    Fill(Area(go->transform(), "Back", {0, 0}, {1, 1}), kButton);
    ui::Image* icon = Fill(Area(go->transform(), "Image", {0.12f, 0.12f}, {0.88f, 0.88f}), {1, 1, 1, 1});
    icon->preserveAspect = true;
    slot->image = icon;
    slot->viewedMark = Mark(go->transform(), "ViewedMark", {0.78f, 0.78f}, {0.96f, 0.96f}, kLight);
    BindTap(go->AddComponent<ui::Button>(), slot, &UIWardrobeLayerItem::UI_Select);
    go->SetActive(false);
    return slot;
}

/// The panel of a button: `caption` and the tap, with room for a price.
GameObject* MakePanel(Transform* parent, const char* name, const char* caption, Color background, UIWardrobe* screen,
                      void (UIWardrobe::*action)()) {
    // Apply and Buy both get this one rectangle, so they would cover each other if both were
    // active. Each is hidden here until the screen needs it.
    GameObject* panel = MakeButton(parent, name, caption, {0.36f, 0.36f}, {0.96f, 0.41f}, screen, action, background, kLight);
    panel->SetActive(false);
    return panel;
}

UIWardrobe* BuildScreen(Transform* canvas, const std::shared_ptr<const Configs::ConfigData>& config, UIGame* hud,
                        WardrobeController* wardrobe) {
    GameObject* go = Area(canvas, "Wardrobe", {0, 0}, {1, 1});
    // The object is inactive before UIWardrobe is added and nothing below activates it, so the
    // fields are filled while the screen is hidden.
    go->SetActive(false);
    auto* screen = go->AddComponent<UIWardrobe>();
    Transform* t = go->transform();
    screen->shopScenePath = GameScene::kShopScenePath;
    screen->config = config;
    // These three are read from the HUD now: they must be set on it before Build, and a later
    // change there does not reach the screen.
    screen->player = hud->player;
    screen->server = hud->server;
    screen->pack = hud->pack;
    screen->wardrobe = wardrobe;
    screen->game = hud;

    // The lower part holds the controls; the character stands above it.
    Fill(Area(t, "Panel", {0, 0}, {1, 0.43f}), kPanel);
    // Both anchors are the middle of the lower edge, so the offset that follows is measured from
    // there. The slots are children of this object, which lets one rotation of it turn them all.
    GameObject* wheel = Area(t, "Layers", {0.5f, 0}, {0.5f, 0});
    ui::RectOf(wheel)->SetAnchoredPosition({0, kWheelCentreY});
    screen->layersPanel = ui::RectOf(wheel);
    for (int i = 0; i < UIWardrobe::kDefaultSlots; ++i) {
        // Appended in wheel order, so entry i of the list is the slot at i steps clockwise from
        // the top.
        screen->wardrobeLayerItems.emplace_back(MakeSlot(wheel->transform(), i, UIWardrobe::kDefaultSlots));
    }
    screen->layerLabel = Label(t, "LayerLabel", {0.18f, 0.28f}, {0.82f, 0.33f}, 52, kLight);
    screen->layerLabel.Get()->SetAlignment(ui::TextAnchor::MiddleCenter);
    MakeButton(t, "LayersLeft", "<", {0.03f, 0.28f}, {0.15f, 0.33f}, screen, &UIWardrobe::UI_LayersLeft, kButton, kLight);
    MakeButton(t, "LayersRight", ">", {0.85f, 0.28f}, {0.97f, 0.33f}, screen, &UIWardrobe::UI_LayersRight, kButton,
               kLight);
    MakeButton(t, "Clear", "Reset", {0.04f, 0.36f}, {0.32f, 0.41f}, screen, &UIWardrobe::UI_Clear, kButton, kLight);
    screen->applyPanel = ui::RectOf(MakePanel(t, "ApplyPanel", "Apply", kApply, screen, &UIWardrobe::UI_Apply));
    // The lookup below needs the label that MakeButton makes to be named "Text"; its result is
    // used at once, so renaming that child would break this code.
    GameObject* buy = MakePanel(t, "BuyPanel", "Buy", kBuy, screen, &UIWardrobe::UI_Buy);
    // The caption on the left half, the price beside it.
    auto* caption = ui::RectOf(buy->transform()->Find("Text")->gameObject());
    caption->SetAnchors({0.05f, 0}, {0.6f, 1});
    caption->GetComponent<ui::Text>()->SetAlignment(ui::TextAnchor::MiddleRight);
    // Replaces the "Buy" given above. Right-aligned up to 0.6 and followed by a left-aligned price
    // from 0.64, the two read as one phrase around a narrow gap, whatever the length of the
    // number.
    caption->GetComponent<ui::Text>()->SetText("Buy for");
    screen->buyCount = Label(buy->transform(), "Count", {0.64f, 0}, {0.95f, 1}, 40, kLight);
    screen->buyCount.Get()->SetAlignment(ui::TextAnchor::MiddleLeft);
    screen->buyPanel = ui::RectOf(buy);

    // The dresses of the selected layer, one column on the right with its scroll buttons.
    GameObject* up = MakeButton(t, "ScrollUp", "", {0.8f, 0.9f}, {0.98f, 0.94f}, screen, &UIWardrobe::UI_ScrollUp,
                                kButton, kLight);
    // The button got an empty caption, so this arrow is the one text on it.
    screen->scrollUpMark = ScrollMark(up->transform(), "\u25B2");
    GameObject* down = MakeButton(t, "ScrollDown", "", {0.8f, 0.45f}, {0.98f, 0.49f}, screen, &UIWardrobe::UI_ScrollDown,
                                  kButton, kLight);
    screen->scrollDownMark = ScrollMark(down->transform(), "\u25BC");
    GameObject* items = Area(t, "Items", {0.8f, 0.5f}, {0.98f, 0.89f});
    auto* column = items->AddComponent<ui::VerticalLayoutGroup>();
    column->spacing = 16;
    // With control and expansion off, the column only places the items and each keeps the 180
    // units of its template. With the spacing of 16, one item follows the next every 196 units.
    column->childControlHeight = false;
    column->childControlWidth = false;
    column->childForceExpandHeight = false;
    column->childForceExpandWidth = false;
    column->childAlignment = ui::TextAnchor::UpperCenter;
    screen->itemsPanel = ui::RectOf(items);
    screen->dressItemPrefab = DressItemTemplate();

    GameObject* crystals = Area(t, "Crystals", {0.56f, 0.955f}, {0.98f, 0.995f});
    Fill(crystals, kPanel);
    // The counter is a component with its own tap target: "+" calls the panel, not the screen,
    // which is why the panel needs the shop scene path as well.
    auto* panel = crystals->AddComponent<Common::UI::UICrystalsPanel>();
    panel->shopScenePath = GameScene::kShopScenePath;
    panel->crystals = Label(crystals->transform(), "Count", {0.05f, 0}, {0.7f, 1}, 40, kLight);
    MakeButton(crystals->transform(), "Shop", "+", {0.72f, 0.1f}, {0.98f, 0.9f}, panel,
               &Common::UI::UICrystalsPanel::UI_Shop, kButton, kLight);
    screen->crystalsPanel = panel;
    return screen;
}

} // namespace

WardrobeController* WardrobeScreen::Build(Transform* canvas, const std::shared_ptr<const Configs::ConfigData>& config,
                                          PlayerController* player, AddressableBundlesController* bundles, UIGame* hud) {
    GameObject* root = GameObject::Create("Wardrobe");
    auto* wardrobe = root->AddComponent<WardrobeController>();
    wardrobe->config = config;
    wardrobe->player = player;

    GameObject* characterObject = GameObject::Create("Character", root->transform());
    auto* character = characterObject->AddComponent<WardrobeCharacterController>();
    character->config = config;
    character->bundle = bundles;
    character->player = player;
    GameObject* pivot = GameObject::Create("Pivot", characterObject->transform());
    // Position and scale go on a child, so the controller's own object keeps its default
    // placement. The depth scale stays 1 because only width and height are to shrink.
    pivot->transform()->localPosition = {kPivotX, kPivotY, 0};
    pivot->transform()->localScale = {kScale, kScale, 1};
    character->pivot = pivot->transform();
    wardrobe->character = character;

    GameObject* backdropObject = GameObject::Create("Backdrop", root->transform());
    auto* backdrop = backdropObject->AddComponent<WardrobeLocationController>();
    backdrop->config = config;
    backdrop->bundle = bundles;
    backdrop->pivot = GameObject::Create("Pivot", backdropObject->transform())->transform();
    // Uses the game scene's own constant, so the backdrop stays on the same layer as the scene's
    // locations if that number changes.
    backdrop->layer = GameScene::kLocationsLayer;

    UIWardrobe* screen = BuildScreen(canvas, config, hud, wardrobe);
    // Closes the loop: the screen already holds the controller, and now the controller holds the
    // screen.
    wardrobe->wardrobe = screen;
    hud->wardrobe = wardrobe;
    hud->wardrobeUi = screen;
    return wardrobe;
}

void WardrobeScreen::SharePopups(UIGame* hud) {
    // Does nothing while the HUD has no wardrobe screen. Called before the HUD has its popups, it
    // would copy the unset values, so it belongs after both.
    if (UIWardrobe* screen = hud->wardrobeUi.Get()) {
        screen->waitPopup = hud->waitPopup;
        screen->repeatPopup = hud->repeatPopup;
    }
}

} // namespace Talewind::Game::UI
