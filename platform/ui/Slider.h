#pragma once
// A slider from minValue to maxValue, left to right: the fill rect stretches to the value and the
// handle sits at it; pressing or dragging inside the slider's rect sets the value.
#include "ui/RectTransform.h"
#include "ui/Selectable.h"

namespace ui {

class Slider : public Selectable, public IDragHandler, public IInitializePotentialDragHandler {
public:
    Slider() = default;
    Slider(const Slider&) = default;

    engine::ObjectRef<RectTransform> fillRect;
    engine::ObjectRef<RectTransform> handleRect;
    float minValue = 0;
    float maxValue = 1;
    bool wholeNumbers = false;
    engine::Event<float> onValueChanged;

    float value() const { return _value; }
    /// Clamps (and rounds for whole numbers); onValueChanged runs when it changed and notify is set.
    void SetValue(float v, bool notify = true);
    float normalizedValue() const;
    void SetNormalizedValue(float v);

    void OnPointerDown(PointerEventData& e) override;
    void OnDrag(PointerEventData& e) override;
    void OnInitializePotentialDrag(PointerEventData&) override {}

protected:
    void OnEnable() override;

private:
    void UpdateVisuals();
    void SetFromPointer(engine::Vector2 screen);
    float _value = 0;
};

} // namespace ui
