/*
 * Builds the dressing room's objects in code and hands them to a DressingRoomController. Small
 * helpers make a rectangle, its fill and its text, and BuildDressingRoom places the screen's parts
 * by fractions of their parent. The controller gets references to the parts it later shows, hides
 * or listens to, and it wakes after those references are set. Objects made later lie over earlier
 * ones, so the order of creation decides which of two overlapping areas takes a touch.
 */
#include "inkstage/DressingRoomScreen.h"

#include "engine/GameObject.h"
#include "engine/Transform.h"
#include "ui/Button.h"
#include "ui/Canvas.h"
#include "ui/EventSystem.h"
#include "ui/Image.h"
#include "ui/RectTransform.h"
#include "ui/Text.h"
#include "ui/Toggle.h"

namespace Quorvane::Talewind {

namespace {

using engine::Color;
using engine::GameObject;
using engine::Transform;
using engine::Vector2;

constexpr Color kBubble{0.98f, 0.96f, 0.93f, 0.97f};
constexpr Color kInk{0.16f, 0.12f, 0.2f, 1};
constexpr Color kTab{0.36f, 0.22f, 0.5f, 1};
constexpr Color kTabOff{0.08f, 0.06f, 0.1f, 0.55f};
constexpr Color kBuy{0.93f, 0.62f, 0.12f, 1};
constexpr Color kChoose{0.3f, 0.66f, 0.42f, 1};
constexpr Color kNo{0.74f, 0.3f, 0.3f, 1};
constexpr Color kArrow{0.36f, 0.22f, 0.5f, 0.9f};
constexpr Color kLight{1, 1, 1, 1};

// Anchors are fractions of the parent, and zero offsets pin the edges to them, so the area follows
// any parent size. On a 1080x1920 canvas the swipe area from {0, 0.3} to {1, 0.9} spans the full
// width and y from 576 to 1728.
GameObject* Area(Transform* parent, const char* name, Vector2 anchorMin, Vector2 anchorMax) {
    GameObject* go = GameObject::Create(name, parent);
    ui::RectTransform* rect = ui::EnsureRect(go);
    rect->SetAnchors(anchorMin, anchorMax);
    rect->SetOffsetMin({0, 0});
    rect->SetOffsetMax({0, 0});
    return go;
}

ui::Image* Fill(GameObject* go, Color color) {
    auto* image = go->AddComponent<ui::Image>();
    image->color = color;
    return image;
}

// Touches pass through the text to the button or tab beneath it, which is why raycastTarget goes
// off. With an empty value no text is set: the description and the price are made that way.
ui::Text* Label(Transform* parent, const char* name, Vector2 anchorMin, Vector2 anchorMax, int fontSize, Color color,
                const std::string& value = "") {
    auto* label = Area(parent, name, anchorMin, anchorMax)->AddComponent<ui::Text>();
    label->SetFontSize(fontSize);
    label->color = color;
    label->SetAlignment(ui::TextAnchor::MiddleCenter);
    label->raycastTarget = false;
    if (!value.empty()) label->SetText(value);
    return label;
}

ui::Button* MakeButton(Transform* parent, const char* name, Vector2 anchorMin, Vector2 anchorMax, Color color,
                       const std::string& caption, int fontSize = 56) {
    GameObject* go = Area(parent, name, anchorMin, anchorMax);
    Fill(go, color);
    auto* button = go->AddComponent<ui::Button>();
    if (!caption.empty()) Label(go->transform(), "Text", {0, 0}, {1, 1}, fontSize, kLight, caption);
    return button;
}

} // namespace

DressingRoomController* BuildDressingRoom(Transform* parent, const std::string& dressPriceVariable,
                                          const std::string& dressPriceTypeVariable) {
    engine::DeferActivation wired; // references first, then the component wakes and wires them
    GameObject* root = GameObject::Create("DressingRoom", parent);
    auto* room = root->AddComponent<DressingRoomController>();
    room->dressPriceVariable = dressPriceVariable;
    room->dressPriceTypeVariable = dressPriceTypeVariable;

    // The figure stands on the stage, in the middle, in front of the location.
    GameObject* figure = GameObject::Create("WardrobeCharacter", root->transform());
    figure->SetActive(false);
    room->wardrobeCharContainer = figure->transform();

    GameObject* view = GameObject::Create("View", root->transform());
    ui::EnsureRect(view);
    auto* canvas = view->AddComponent<ui::Canvas>();
    canvas->sortingOrder = 20;
    view->SetActive(false);
    room->view = view;
    Transform* screen = view->transform();

    // Swipes anywhere over the figure; judged once, when the drag ends.
    GameObject* swipe = Area(screen, "Swipe", {0, 0.3f}, {1, 0.9f});
    // Fully transparent, yet needed: a drag is reported to an object that has a graphic under the
    // pointer. The area is made before the arrows and the hide button, which lie inside it (y 0.5
    // to 0.57 and 0.83 to 0.895), so those stay on top and keep their taps.
    Fill(swipe, {0, 0, 0, 0});
    swipe->AddComponent<ui::EventTrigger>()->AddListener(
        ui::EventTriggerType::EndDrag, [ref = engine::ObjectRef<DressingRoomController>(room)](ui::PointerEventData& e) {
            if (auto* r = ref.Get()) r->Drag(e);
        });

    GameObject* tabs = Area(screen, "Tabs", {0.02f, 0.91f}, {0.98f, 0.98f});
    Fill(tabs, {0.12f, 0.08f, 0.16f, 0.85f});
    auto* group = tabs->AddComponent<ui::ToggleGroup>();
    room->togglesPanel = tabs;
    struct TabSpec {
        const char* name;
        const char* caption;
        engine::ObjectRef<ui::Toggle>* toggle;
        engine::ObjectRef<GameObject>* graphic;
    };
    // The order here is the order on screen and differs from PartType, where Hair comes second, so
    // the index must not be used as a page value.
    const TabSpec specs[] = {
        {"Body", "Body", &room->body, &room->bodyGraphic},
        {"Wear", "Wear", &room->wear, &room->wearGraphic},
        {"Accessory", "Extras", &room->accessory, &room->accessoriesGraphic},
        {"Hair", "Hair", &room->hair, &room->hairGraphic},
        {"HairColor", "Colour", &room->hairColor, &room->hairColorGraphic},
    };
    for (size_t i = 0; i < std::size(specs); ++i) {
        // Five tabs share the bar, with 0.005 taken off both sides as a gap: for i = 1 the tab
        // runs from 0.205 to 0.395. The 5 has to change together with the number of entries in
        // specs.
        float left = float(i) / 5, right = float(i + 1) / 5;
        GameObject* tab = Area(tabs->transform(), specs[i].name, {left + 0.005f, 0.08f}, {right - 0.005f, 0.92f});
        Fill(tab, kTab);
        auto* toggle = tab->AddComponent<ui::Toggle>();
        toggle->SetGroup(group);
        Label(tab->transform(), "Text", {0, 0}, {1, 1}, 44, kLight, specs[i].caption);
        GameObject* off = Area(tab->transform(), "Off", {0, 0}, {1, 1});
        Fill(off, kTabOff)->raycastTarget = false;
        *specs[i].toggle = toggle;
        *specs[i].graphic = off;
    }

    ui::Button* hideButton = MakeButton(screen, "Hide", {0.86f, 0.83f}, {0.97f, 0.895f}, kArrow, "");
    room->hideBtn = hideButton;
    room->hideBtnImage = hideButton->GetComponent<ui::Image>();
    Label(hideButton->transform(), "Eye", {0, 0}, {1, 1}, 40, kLight, "o");

    room->prevBtn = MakeButton(screen, "Prev", {0.02f, 0.5f}, {0.14f, 0.57f}, kArrow, "<", 80);
    room->nextBtn = MakeButton(screen, "Next", {0.86f, 0.5f}, {0.98f, 0.57f}, kArrow, ">", 80);

    GameObject* bubble = Area(screen, "Bubble", {0.04f, 0.02f}, {0.96f, 0.28f});
    Fill(bubble, kBubble);
    room->bubble = bubble;
    Transform* b = bubble->transform();
    room->text = Label(b, "Description", {0.05f, 0.45f}, {0.95f, 0.95f}, 52, kInk);
    // The question uses the same rectangle as the description, and Choose below the same one as
    // Buy, so showing both of a pair at once would draw one over the other.
    room->confirmationText = Label(b, "Question", {0.05f, 0.45f}, {0.95f, 0.95f}, 56, kInk, "Do you like this look?");
    ui::Button* buy = MakeButton(b, "Buy", {0.25f, 0.08f}, {0.75f, 0.38f}, kBuy, "");
    room->buyBtn = buy;
    Label(buy->transform(), "Caption", {0.05f, 0}, {0.55f, 1}, 56, kLight, "Buy");
    room->price = Label(buy->transform(), "Price", {0.55f, 0}, {0.95f, 1}, 60, kLight);
    room->chooseBtn = MakeButton(b, "Choose", {0.25f, 0.08f}, {0.75f, 0.38f}, kChoose, "Choose");
    room->yesBtn = MakeButton(b, "Yes", {0.08f, 0.08f}, {0.46f, 0.38f}, kChoose, "Yes");
    room->noBtn = MakeButton(b, "No", {0.54f, 0.08f}, {0.92f, 0.38f}, kNo, "No");
    return room;
}

} // namespace Quorvane::Talewind
