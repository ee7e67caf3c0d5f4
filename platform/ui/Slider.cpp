/*
 * Keeps a value within its range and shows it through the anchors of the fill and handle rects,
 * turning a pointer position into a 0..1 fraction and then into a value that SetValue stores and
 * announces.
 */
#include "ui/Slider.h"

#include <cmath>

namespace ui {

void Slider::OnEnable() {
    Selectable::OnEnable();
    UpdateVisuals();
}

void Slider::SetValue(float v, bool notify) {
    // std::clamp needs low <= high, so the ends are ordered first; minValue may be the larger one,
    // which makes the slider run downwards.
    v = std::clamp(v, std::min(minValue, maxValue), std::max(minValue, maxValue));
    if (wholeNumbers) v = std::round(v);
    if (v == _value) {
        // The value may stand elsewhere after minValue or maxValue was edited.
        UpdateVisuals();
        return;
    }
    _value = v;
    UpdateVisuals();
    if (notify) onValueChanged.Invoke(_value);
}

float Slider::normalizedValue() const {
    // An empty range would divide by zero.
    if (maxValue == minValue) return 0;
    return std::clamp((_value - minValue) / (maxValue - minValue), 0.0f, 1.0f);
}

void Slider::SetNormalizedValue(float v) { SetValue(minValue + (maxValue - minValue) * std::clamp(v, 0.0f, 1.0f)); }

void Slider::UpdateVisuals() {
    float n = normalizedValue();
    if (RectTransform* fill = fillRect.Get()) {
        fill->SetAnchors({0, fill->anchorMin().y}, {n, fill->anchorMax().y});
    }
    if (RectTransform* handle = handleRect.Get()) {
        handle->SetAnchors({n, handle->anchorMin().y}, {n, handle->anchorMax().y});
    }
}

void Slider::SetFromPointer(engine::Vector2 screen) {
    auto* rt = dynamic_cast<RectTransform*>(transform());
    engine::Vector2 local;
    if (!rt || !RectTransform::ScreenPointToLocalPointInRectangle(*rt, screen, local)) return;
    engine::Rect r = rt->rect();
    if (r.width <= 0) return;
    SetNormalizedValue((local.x - r.xMin()) / r.width);
}

void Slider::OnPointerDown(PointerEventData& e) {
    Selectable::OnPointerDown(e);
    if (IsInteractable()) SetFromPointer(e.position);
}

void Slider::OnDrag(PointerEventData& e) {
    if (IsInteractable()) SetFromPointer(e.position);
}

} // namespace ui
