#pragma once
// Base of the widgets the player operates: interactable flag (also off under a non-interactable
// canvas group) and a colour-tint transition of the target graphic by state.
#include "engine/Component.h"
#include "engine/Object.h"
#include "ui/EventSystem.h"
#include "ui/Graphic.h"

namespace ui {

struct ColorBlock {
    engine::Color normalColor = engine::Color::white();
    engine::Color highlightedColor{0.96f, 0.96f, 0.96f, 1};
    engine::Color pressedColor{0.78f, 0.78f, 0.78f, 1};
    engine::Color disabledColor{0.78f, 0.78f, 0.78f, 0.5f};
    float colorMultiplier = 1;
};

class Selectable : public engine::Component, public IPointerDownHandler, public IPointerUpHandler, public ISelectHandler,
                   public IDeselectHandler {
public:
    enum class Transition : int32_t { None = 0, ColorTint = 1 };
    Selectable() = default;
    Selectable(const Selectable&) = default;

    Transition transition = Transition::ColorTint;
    ColorBlock colors;
    /// The graphic tinted by state (the graphic on this object when unset).
    engine::ObjectRef<Graphic> targetGraphic;

    bool interactable() const { return _interactable; }
    void SetInteractable(bool v);
    /// Interactable and not under a canvas group that forbids it.
    bool IsInteractable() const;
    bool isPressed() const { return _pressed; }

    void OnPointerDown(PointerEventData& e) override;
    void OnPointerUp(PointerEventData& e) override;
    /// True when the widget's object becomes the event system's selected object, false when it stops
    /// being it.
    engine::Event<bool> onFocusChanged;
    void OnSelect() override { onFocusChanged.Invoke(true); }
    void OnDeselect() override { onFocusChanged.Invoke(false); }

protected:
    void Awake() override;
    void OnEnable() override { ApplyTransition(); }
    void OnDisable() override;
    void Update() override { ApplyTransition(); }
    void ApplyTransition();

private:
    bool _interactable = true;
    bool _pressed = false;
};

} // namespace ui
