#pragma once
// A scroll view: the content rect moves inside the viewport when dragged, keeps moving with
// inertia after release, and stays within bounds (Clamped), springs back (Elastic) or goes anywhere
// (Unrestricted). Normalised positions run 0..1: vertical 0 shows the bottom of the content, 1 the
// top; horizontal 0 the left.
#include "ui/EventSystem.h"
#include "ui/RectTransform.h"

namespace ui {

class ScrollRect : public engine::Component, public IInitializePotentialDragHandler, public IBeginDragHandler,
                   public IDragHandler, public IEndDragHandler, public IScrollHandler {
public:
    enum class MovementType : int32_t { Unrestricted = 0, Elastic = 1, Clamped = 2 };
    ScrollRect() = default;
    ScrollRect(const ScrollRect&) = default;

    engine::ObjectRef<RectTransform> content;
    /// The visible area (this object's rect when unset).
    engine::ObjectRef<RectTransform> viewport;
    bool horizontal = false;
    bool vertical = true;
    MovementType movementType = MovementType::Clamped;
    /// Seconds for an elastic overshoot to settle.
    float elasticity = 0.1f;
    bool inertia = true;
    /// Fraction of velocity left after one second.
    float decelerationRate = 0.135f;
    float scrollSensitivity = 1;
    /// Canvas units per second.
    engine::Vector2 velocity;
    engine::Event<engine::Vector2> onValueChanged;

    float verticalNormalizedPosition();
    void SetVerticalNormalizedPosition(float v);
    float horizontalNormalizedPosition();
    void SetHorizontalNormalizedPosition(float v);
    engine::Vector2 normalizedPosition() { return {horizontalNormalizedPosition(), verticalNormalizedPosition()}; }
    void SetNormalizedPosition(engine::Vector2 v);
    void StopMovement() { velocity = {}; }
    bool isDragging() const { return _dragging; }

    void OnInitializePotentialDrag(PointerEventData&) override { velocity = {}; }
    void OnBeginDrag(PointerEventData& e) override;
    void OnDrag(PointerEventData& e) override;
    void OnEndDrag(PointerEventData& e) override;
    void OnScroll(PointerEventData& e) override;

protected:
    void Awake() override;
    void LateUpdate() override;
    void OnDisable() override;

private:
    struct Bounds {
        engine::Vector2 min, max;
        engine::Vector2 size() const { return max - min; }
    };
    RectTransform* View() const;
    bool LocalPoint(engine::Vector2 screen, engine::Vector2& out) const;
    Bounds ViewBounds() const;
    Bounds ContentBounds() const;
    /// How far the content must move to be back within bounds (zero when it is).
    engine::Vector2 CalculateOffset(engine::Vector2 delta) const;
    void SetContentAnchoredPosition(engine::Vector2 p);
    void SetNormalized(int axis, float v);
    float Normalized(int axis);

    bool _dragging = false;
    engine::Vector2 _pointerStart;
    engine::Vector2 _contentStart;
    engine::Vector2 _prevPosition;
    bool _hasPrev = false;
    engine::Vector2 _elasticVelocity;
};

} // namespace ui
