#pragma once
// The small pieces the game scene's screens are laid out with: areas by anchors, plain fills, labels,
// buttons, and taps bound to a component's action.
#include "anim/AnimatorController.h"
#include "engine/GameObject.h"
#include "ui/Button.h"
#include "ui/Image.h"
#include "ui/RectTransform.h"
#include "ui/Text.h"

namespace Talewind::Game::UI::SceneParts {

// The screens' shared palette.
inline constexpr engine::Color kSpeech{0.97f, 0.95f, 0.9f, 0.96f};
inline constexpr engine::Color kThought{0.86f, 0.9f, 0.98f, 0.96f};
inline constexpr engine::Color kInk{0.12f, 0.12f, 0.16f, 1};
inline constexpr engine::Color kLight{0.95f, 0.95f, 0.97f, 1};

/// The windows' and bubbles' animator: "Show" and "Hide" from an idle start.
inline const std::shared_ptr<const anim::AnimatorController>& WindowController() {
    static const auto controller = anim::AnimatorController::FromJsonText(
        R"({"layers": [{"name": "Base", "states": [{"name": "Idle"}, {"name": "Show"}, {"name": "Hide"}]}]})");
    return controller;
}

/// A child spanning anchorMin..anchorMax of its parent.
inline engine::GameObject* Area(engine::Transform* parent, const char* name, engine::Vector2 anchorMin,
                                engine::Vector2 anchorMax) {
    engine::GameObject* go = engine::GameObject::Create(name, parent);
    ui::RectTransform* rect = ui::EnsureRect(go);
    rect->SetAnchors(anchorMin, anchorMax);
    rect->SetOffsetMin({0, 0});
    rect->SetOffsetMax({0, 0});
    return go;
}

inline ui::Image* Fill(engine::GameObject* go, engine::Color color) {
    auto* image = go->AddComponent<ui::Image>();
    image->color = color;
    return image;
}

inline ui::Text* Label(engine::Transform* parent, const char* name, engine::Vector2 anchorMin, engine::Vector2 anchorMax,
                       int fontSize, engine::Color color) {
    auto* label = Area(parent, name, anchorMin, anchorMax)->AddComponent<ui::Text>();
    label->SetFontSize(fontSize);
    label->color = color;
    return label;
}

/// A tap on `button` calls `action` of the component that `target` names; the handle is copied (and
/// so follows the copy) when a template is instantiated.
template <class T>
void BindTap(ui::Button* button, T* target, void (T::*action)()) {
    button->onClick.AddListener([ref = engine::ObjectRef<T>(target), action] {
        if (T* t = ref.Get()) (t->*action)();
    });
}

/// A button of `background` with a caption, its tap calling `action` of `target`.
template <class T>
engine::GameObject* MakeButton(engine::Transform* parent, const char* name, const char* caption,
                               engine::Vector2 anchorMin, engine::Vector2 anchorMax, T* target, void (T::*action)(),
                               engine::Color background, engine::Color ink) {
    engine::GameObject* go = Area(parent, name, anchorMin, anchorMax);
    Fill(go, background);
    ui::Text* text = Label(go->transform(), "Text", {0.05f, 0}, {0.95f, 1}, 36, ink);
    text->SetAlignment(ui::TextAnchor::MiddleCenter);
    text->SetText(caption);
    BindTap(go->AddComponent<ui::Button>(), target, action);
    return go;
}

} // namespace Talewind::Game::UI::SceneParts
