/*
 * Assembles screens from engine objects: a root canvas that outlives scene loads, rectangles
 * stretched between anchors of their parent, and image, text or button components added to such
 * rectangles. A caller starts with a canvas, nests areas under its transform and then decorates
 * them; no state is kept here.
 */
#include "sdk/SdkUi.h"

#include "engine/GameObject.h"

#include "ui/Button.h"
#include "ui/Canvas.h"
#include "ui/Image.h"
#include "ui/RectTransform.h"
#include "ui/Text.h"

namespace sdk {

engine::GameObject* SdkUi::OverlayCanvas(const std::string& name, int sortingOrder) {
    engine::GameObject* go = engine::GameObject::Create(name);
    auto* canvas = go->AddComponent<ui::Canvas>();
    canvas->sortingOrder = sortingOrder;
    engine::DontDestroyOnLoad(go);
    return go;
}

engine::GameObject* SdkUi::Area(engine::Transform* parent, const std::string& name, engine::Vector2 anchorMin,
                                engine::Vector2 anchorMax, float inset) {
    engine::GameObject* go = engine::GameObject::Create(name, parent);
    ui::RectTransform* rt = ui::EnsureRect(go);
    rt->SetAnchors(anchorMin, anchorMax);
    rt->SetOffsetMin({inset, inset});
    // The upper offset is negated so that both edges move inwards: an inset of 10 on a 200 by 100
    // parent with anchors 0 to 1 leaves 180 by 80.
    rt->SetOffsetMax({-inset, -inset});
    return go;
}

ui::Image* SdkUi::Fill(engine::GameObject* area, engine::Color color) {
    auto* image = area->AddComponent<ui::Image>();
    image->color = color;
    return image;
}

ui::Text* SdkUi::Label(engine::GameObject* area, const std::string& text, int fontSize, engine::Color color) {
    auto* label = area->AddComponent<ui::Text>();
    label->SetText(text);
    label->SetFontSize(fontSize);
    label->SetAlignment(ui::TextAnchor::MiddleCenter);
    label->color = color;
    return label;
}

// The caption sits on a child stretched over the whole button, which keeps the text component on a
// different object from the background image.
ui::Button* SdkUi::TextButton(engine::GameObject* area, const std::string& text, int fontSize) {
    Fill(area, {0.25f, 0.27f, 0.32f, 1});
    auto* button = area->AddComponent<ui::Button>();
    engine::GameObject* caption = Area(area->transform(), "Label", {0, 0}, {1, 1});
    Label(caption, text, fontSize, engine::Color::white());
    return button;
}

} // namespace sdk
